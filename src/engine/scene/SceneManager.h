#pragma once
/// SceneManager: loads scenes from assets/scenes/<name>.json and unloads them, over frames, by name.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sixages {

class Prefab;
class Scene;

/// How a load treats the scenes already loaded.
enum class LoadSceneMode {
    Single,    ///< the others are unloaded when the load completes
    Additive,  ///< the others stay
};

/// A load, unload or release running over frames. Progress goes from 0 to 1; completion callbacks run
/// once, in the update phase of the frame it completes in. A load whose scene is unloaded before it
/// completes is abandoned: it counts as done, and its callbacks never run, since their scene is gone.
class AsyncOperation {
public:
    /// Fraction done. [Range: 0..1]
    float Progress() const { return progress_; }
    /// Whether it has completed.
    bool IsDone() const { return done_; }
    /// Calls `callback` when the operation completes; at once if it already has.
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    void Complete();
    void Abandon();

    float progress_ = 0.0f;
    bool done_ = false;
    std::vector<std::function<void()>> callbacks_;
};

/// Owns the loaded scenes. A scene file is {"objects": [objects in the template format of Prefab]}.
/// Main thread only; Update runs in the frame's update phase.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// The scene manager of the program.
    static SceneManager& Main();

    /// Starts loading `name`: the file is read and checked now (TemplateError on a fault,
    /// std::invalid_argument "Scene \"<name>\" is not in the build" when there is none); its root objects are
    /// then made one per frame. The scene is listed, empty, from now on.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
    /// Starts unloading the loaded scene `name` (std::invalid_argument if none is loaded): its objects are
    /// destroyed in the next update. The active scene passes to the first scene still loaded.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    /// Releases templates that no loaded object needs any more, in the next update.
    std::shared_ptr<AsyncOperation> UnloadUnusedAssetsAsync();

    /// The scene new objects go to by default; null when none is loaded.
    Scene* GetActiveScene() const { return active_; }
    /// Makes a loaded scene the active one.
    void SetActiveScene(Scene& scene) { active_ = &scene; }
    /// The loaded scene called `name`; null if none.
    Scene* GetSceneByName(const std::string& name) const;
    /// The loaded scenes, in load order.
    std::vector<Scene*> LoadedScenes() const;

    /// Advances the running operations by one frame.
    void Update();
    /// Unloads every scene at once (program end, tests).
    void UnloadAll();

private:
    struct Job;
    void Finish(Job& job);
    void RemoveScene(Scene& scene);

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::unique_ptr<Job>> jobs_;
    Scene* active_ = nullptr;
};

}  // namespace sixages
