// Scenes register themselves for the update phases while they exist. Each phase step first takes weak
// references to the behaviours running at that moment and then calls them one by one, skipping any that
// were destroyed or stopped meanwhile, so hooks may create and destroy freely; whatever starts running
// during a step is not in its list and runs from the next frame. The update phase walks the hierarchy once
// for both of its steps: Start and Update see the same list, so what begins running during Start also waits
// for the next frame. Walking the tree is most of a steady frame's engine time.
#include "engine/scene/Scene.h"

#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace sixages {
namespace {

std::vector<Scene*>& Registry() {
    static std::vector<Scene*> scenes;
    return scenes;
}

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {
    Registry().push_back(this);
}

Scene::~Scene() {
    DestroyAll();
    std::erase(Registry(), this);
}

SceneObject& Scene::CreateObject(std::string name) {
    roots_.push_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), *this)));
    return *roots_.back();
}

int Scene::RootCount() const {
    return static_cast<int>(roots_.size());
}

SceneObject& Scene::GetRoot(int index) const {
    if (index < 0 || index >= RootCount()) {
        throw std::out_of_range("Scene root index out of range");
    }
    return *roots_[static_cast<std::size_t>(index)];
}

void Scene::DestroyAll() {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : roots_) {
        roots.emplace_back(root.get());
    }
    for (const auto& ref : roots) {
        if (SceneObject* root = ref.Get()) {
            DestroyImmediate(*root);
        }
    }
}

const std::vector<Scene*>& Scene::Loaded() {
    return Registry();
}

Scene& Scene::Persistent() {
    static Scene* const persistent = new Scene("DontDestroyOnLoad");
    return *persistent;
}

void Scene::RunUpdate() {
    RunSteps({&Behaviour::StepStart, &Behaviour::StepUpdate});
}

void Scene::RunLateUpdate() {
    RunSteps({&Behaviour::StepLateUpdate});
}

void Scene::RunSteps(std::initializer_list<void (Behaviour::*)()> steps) {
    // The list of the last walk is about as long as this one's; reserving it spares the regrowth.
    static std::size_t lastCount = 0;
    std::vector<Ref<Behaviour>> running;
    running.reserve(lastCount);
    for (const Scene* scene : Registry()) {
        for (const auto& root : scene->roots_) {
            root->CollectBehaviours(running, true);
        }
    }
    lastCount = running.size();
    for (const auto step : steps) {
        for (const auto& ref : running) {
            if (Behaviour* behaviour = ref.Get()) {
                (behaviour->*step)();
            }
        }
    }
}

}  // namespace sixages
