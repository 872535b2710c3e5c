#pragma once
/// SceneObject: a named node of a scene with a transform, components, children and an active flag.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace sixages {

class Scene;

/// Owned by its scene (a root) or its parent; owns its transform, components and children. Made by
/// Scene::CreateObject or CreateChild; the hierarchy is changed through GetTransform(). Main thread only.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    /// The object's name, used by Find.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// Layer index, for physics and rendering filters. [Range: 0..31]
    int Layer() const { return layer_; }
    /// std::invalid_argument outside 0..31.
    void SetLayer(int layer);
    /// The scene holding this object (its root's scene).
    Scene& GetScene() const { return *scene_; }
    /// Position, rotation, scale and hierarchy; always present.
    Transform& GetTransform() const { return *transform_; }

    /// Sets the object's own active flag; behaviours of the subtree whose running changes get OnEnable or
    /// OnDisable.
    void SetActive(bool active);
    /// The object's own active flag.
    bool ActiveSelf() const { return activeSelf_; }
    /// Whether this object and all its ancestors are active.
    bool ActiveInHierarchy() const;

    /// A new child at local position zero, no rotation and unit scale, last among its siblings.
    SceneObject& CreateChild(std::string name);
    /// The descendant at `path`, child names joined by '/' ("a/b/c"), inactive ones included; null if none.
    SceneObject* Find(std::string_view path) const;
    /// Moves this object's root into Scene::Persistent(), so it outlives the scene it was made in.
    void DontDestroyOnLoad();
    /// Subscriptions ended when this object is destroyed (see AddTo).
    CompositeDisposable& Disposables() { return disposables_; }

    /// Adds a T made from `args` and returns it; a behaviour is awoken and enabled at once when this
    /// object is active in the hierarchy.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// The first component of this object that is a T (a class or an interface), the transform first;
    /// null if none.
    template <class T>
    T* GetComponent() const {
        T* found = nullptr;
        VisitComponents(FindFirst(found));
        return found;
    }
    /// Every component of this object that is a T, in the order added.
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        VisitComponents(CollectAll(found));
        return found;
    }
    /// The first T on this object or, going up, on an ancestor; objects inactive in the hierarchy are
    /// skipped unless `includeInactive`.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        T* found = nullptr;
        VisitUp(includeInactive, FindFirst(found));
        return found;
    }
    /// The first T on this object or a descendant, depth first; inactive subtrees are skipped unless
    /// `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitDown(includeInactive, FindFirst(found));
        return found;
    }
    /// Every T on this object and its descendants, depth first, with the same rule for inactive ones.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitDown(includeInactive, CollectAll(found));
        return found;
    }

private:
    friend class Behaviour;
    friend class Component;
    friend class Scene;
    friend class Transform;

    using Owned = std::vector<std::unique_ptr<SceneObject>>;
    // Returns true to stop the walk.
    using Visitor = std::function<bool(Component&)>;

    template <class T>
    static Visitor FindFirst(T*& found) {
        return [&found](Component& component) { return (found = dynamic_cast<T*>(&component)) != nullptr; };
    }
    template <class T>
    static Visitor CollectAll(std::vector<T*>& found) {
        return [&found](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) {
                found.push_back(match);
            }
            return false;
        };
    }

    SceneObject(std::string name, Scene& scene);

    bool VisitComponents(const Visitor& visit) const;
    bool VisitUp(bool includeInactive, const Visitor& visit) const;
    bool VisitDown(bool includeInactive, const Visitor& visit) const;
    bool VisitSubtree(bool includeInactive, const Visitor& visit) const;
    void Attach(std::unique_ptr<Component> component);
    void RemoveComponent(Component& component);

    Owned& Siblings() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetParent(SceneObject* parent);
    void MoveTo(SceneObject* parent, Scene& scene);
    std::unique_ptr<SceneObject> TakeFromOwner();
    void SetSceneOfSubtree(Scene& scene);

    void CollectSubtree(std::vector<SceneObject*>& out);
    void CollectBehaviours(std::vector<Ref<Behaviour>>& out);
    void SyncSubtree();
    void DestroyNow() override;
    void ExpireAll();

    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool dying_ = false;
    Scene* scene_;
    SceneObject* parent_ = nullptr;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    Owned children_;
    CompositeDisposable disposables_;
};

}  // namespace sixages
