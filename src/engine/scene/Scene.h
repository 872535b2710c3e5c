#pragma once
/// Scene: a named set of root scene objects that it owns, and the update phases over every loaded scene.

#include <memory>
#include <string>
#include <vector>

namespace sixages {

class Behaviour;
class SceneObject;

/// Loaded from construction to destruction; destroying it destroys its objects at once, with their
/// OnDisable and OnDestroy. Not copyable. Main thread only.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The name it was made with.
    const std::string& Name() const { return name_; }
    /// A new active root object at the origin, last among the roots.
    SceneObject& CreateObject(std::string name);
    /// Number of root objects.
    int RootCount() const;
    /// The root at `index` in sibling order; std::out_of_range outside 0..RootCount()-1.
    SceneObject& GetRoot(int index) const;
    /// Destroys every root object now (DestroyImmediate).
    void DestroyAll();

    /// Every scene that exists, in the order made.
    static const std::vector<Scene*>& Loaded();
    /// The scene of objects kept across scene loads (SceneObject::DontDestroyOnLoad); made on first use and
    /// never destroyed, so whoever quits calls its DestroyAll.
    static Scene& Persistent();
    /// The update phase: Start for every running behaviour not started yet, then Update for every started
    /// one, over all loaded scenes, each in the order the behaviours began running (one stopped and started
    /// again between two phases keeps its place). Behaviours that begin running meanwhile wait for the next
    /// frame.
    static void RunUpdate();
    /// The late-update phase: LateUpdate for every running, started behaviour of all loaded scenes, in the
    /// same order.
    static void RunLateUpdate();

private:
    friend class Behaviour;
    friend class SceneObject;

    // Lists a behaviour that begins running for the update steps it may have.
    static void Enlist(Behaviour& behaviour);
    // Takes a behaviour that is being freed off the lists.
    static void Forget(Behaviour& behaviour);
    static bool WantsUpdate(const Behaviour& behaviour);
    static bool WantsLateUpdate(const Behaviour& behaviour);

    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace sixages
