// Operations are jobs advanced once per update: a load makes one root object per frame, so progress moves
// over frames the way a streamed load would; unloads and releases take one frame. Jobs started while the
// jobs run (from completion callbacks) take their first step in the next update. A load cut short by the
// unload of its scene runs no callback: a callback expects the scene it waited for, and one run from inside
// an unload (often a destructor) would have nothing to work on.
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/FrameProfile.h"
#include "engine/json/JsonDocument.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"

namespace sixages {

// Update advances a job and erases it once finished is set. A Load uses every field, an Unload
// needs only its scene and operation, and a Release just its operation.
struct SceneManager::Job {
    enum class Kind { Load, Unload, Release };
    explicit Job(Kind k) : kind(k) {}
    Kind kind;
    // Shared with the caller, whose handle stays valid after Update has erased the job.
    std::shared_ptr<AsyncOperation> operation = std::make_shared<AsyncOperation>();
    // Not owned, since scenes_ holds the scene; stays null for a Release job.
    Scene* scene = nullptr;
    LoadSceneMode mode = LoadSceneMode::Additive;
    std::vector<std::shared_ptr<const Prefab>> roots;
    std::size_t made = 0;
    bool finished = false;
};

namespace {

// Reads and checks the whole file before any scene exists, so a throw from here leaves the manager
// unchanged. The prefabs keep the order of the file.
std::vector<std::shared_ptr<const Prefab>> ReadSceneFile(const std::string& name) {
    // A '/' would let the name reach into another folder, so it is refused with the same error as
    // a file that does not open.
    const bool plainName = !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
    const std::string file = PrefabLibrary::Main().AssetsRoot() + "/scenes/" + name + ".json";
    std::ifstream in(file);
    if (!plainName || !in) {
        throw std::invalid_argument("Scene \"" + name + "\" is not in the build (no " + file + ")");
    }
    const JsonDocument parsed = JsonDocument::Read(file);
    const nlohmann::json& document = parsed.Root().Value();
    const TemplateSite site{file, ""};
    // The order of these tests matters: operator[] on a const json object requires the key to
    // exist.
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        site.Fail("a scene needs a list of \"objects\"");
    }
    const nlohmann::json& objects = document["objects"];
    std::vector<std::shared_ptr<const Prefab>> roots;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        roots.push_back(Prefab::Read(objects[i], site / "objects" / i, PrefabLibrary::Main()));
    }
    return roots;
}

}  // namespace

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (done_) {
        callback();
        return;
    }
    callbacks_.push_back(std::move(callback));
}

// done_ is set before the callbacks run, so one that calls OnCompleted again on this operation is
// served at once. The exchange detaches the list first, which leaves the loop's vector untouched
// by anything a callback does here.
void AsyncOperation::Complete() {
    progress_ = 1.0f;
    done_ = true;
    for (auto& callback : std::exchange(callbacks_, {})) callback();
}

// Progress stays where the load stopped, for example at 0.5 after two of four roots.
void AsyncOperation::Abandon() {
    done_ = true;
    callbacks_.clear();
}

// Defined here because the vectors of unique_ptr need Job and Scene to be complete types.
SceneManager::SceneManager() = default;

SceneManager::~SceneManager() { UnloadAll(); }

SceneManager& SceneManager::Main() {
    static SceneManager manager;
    return manager;
}

// The file is read first, so a fault adds neither a scene nor a job. Loading a name twice gives
// two scenes, of which GetSceneByName finds the earlier.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto job = std::make_unique<Job>(Job::Kind::Load);
    job->roots = ReadSceneFile(name);
    job->mode = mode;
    job->scene = scenes_.emplace_back(std::make_unique<Scene>(name)).get();
    return jobs_.emplace_back(std::move(job))->operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (scene == nullptr) {
        throw std::invalid_argument("Scene \"" + name + "\" is not loaded");
    }
    auto job = std::make_unique<Job>(Job::Kind::Unload);
    job->scene = scene;
    return jobs_.emplace_back(std::move(job))->operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadUnusedAssetsAsync() {
    return jobs_.emplace_back(std::make_unique<Job>(Job::Kind::Release))->operation;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& scene : scenes_) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

// Returns a copy, which lets Finish walk it while RemoveScene erases from scenes_.
std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : scenes_) scenes.push_back(scene.get());
    return scenes;
}

void SceneManager::Update() {
    // Jobs appended during the loop lie beyond count. They may make jobs_ reallocate, but the Job
    // reference below stays valid because each job has its own allocation.
    const std::size_t count = jobs_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Job& job = *jobs_[i];
        // An earlier job in this same pass may have removed the scene this load was filling.
        if (job.finished) continue;
        switch (job.kind) {
            case Job::Kind::Load:
                if (job.made < job.roots.size()) {
                    const ProfileScope scope("scene load " + job.scene->Name());
                    InstantiateParams params;
                    params.scene = job.scene;
                    job.roots[job.made++]->Instantiate(params);
                    job.operation->progress_ = static_cast<float>(job.made) / static_cast<float>(job.roots.size());
                }
                // Tested apart from the step above, so a scene without objects finishes in its
                // first update. With four roots progress reads 0.25, 0.5, 0.75 and 1, and the
                // fourth update also finishes the load.
                if (job.made == job.roots.size()) Finish(job);
                break;
            case Job::Kind::Unload: {
                {
                    // The inner block ends this scope before Finish, which keeps the completion
                    // callbacks out of it.
                    const ProfileScope scope("scene unload " + job.scene->Name());
                    RemoveScene(*job.scene);
                }
                Finish(job);
                break;
            }
            case Job::Kind::Release: {
                {
                    const ProfileScope scope("scene release unused templates");
                    PrefabLibrary::Main().ReleaseUnused();
                }
                Finish(job);
                break;
            }
        }
    }
    std::erase_if(jobs_, [](const auto& job) { return job->finished; });
}

void SceneManager::Finish(Job& job) {
    // Set first, so RemoveScene no longer takes this load for one still filling its scene.
    job.finished = true;
    job.roots.clear();
    job.operation->progress_ = 1.0f;  // also for a scene without objects
    if (job.kind == Job::Kind::Load) {
        if (job.mode == LoadSceneMode::Single) {
            // Scenes still being loaded are in this list too. If two Single loads of 2 and 3 roots
            // start together, the first completes in the second update and abandons the other.
            for (Scene* other : LoadedScenes()) {
                if (other != job.scene) RemoveScene(*other);
            }
        }
        // Comes after the removals because RemoveScene may itself have moved active_. An additive
        // load takes over only when no scene is active.
        if (active_ == nullptr || job.mode == LoadSceneMode::Single) active_ = job.scene;
    }
    job.operation->Complete();
}

void SceneManager::RemoveScene(Scene& scene) {
    // A load still filling this scene ends with it.
    for (const auto& job : jobs_) {
        if (job->kind == Job::Kind::Load && job->scene == &scene && !job->finished) {
            // Only marked here: Update may be indexing jobs_ right now, and erases finished jobs
            // after its loop.
            job->finished = true;
            job->roots.clear();
            job->operation->Abandon();
        }
    }
    const auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    // The scene leaves the list and active_ moves on before it is destroyed, so hooks run by its
    // destructor no longer find it through the manager. It must be in scenes_, as the search
    // result is used unchecked.
    std::unique_ptr<Scene> leaving = std::move(*it);
    scenes_.erase(it);
    if (active_ == &scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    leaving.reset();
}

void SceneManager::UnloadAll() {
    while (!scenes_.empty()) RemoveScene(*scenes_.back());
    // Cleared last, because RemoveScene needs the jobs to abandon loads under way.
    jobs_.clear();
}

}  // namespace sixages
