// The update phases never walk the hierarchy: behaviours are listed when they begin running (activation,
// enabling, creation under an active object) and leave the lists lazily. Each phase first drops the entries
// of behaviours that stopped running or have no such step, then calls the entries present at that moment
// one by one, skipping any that were destroyed (their entries read null) or stopped meanwhile, so hooks may
// create and destroy freely; whatever begins running during a phase is appended beyond the part being
// called and runs from the next frame. Start and Update see the same part of the list, so what begins
// running during Start also waits for the next frame. A frame's cost follows the behaviours that update.
#include "engine/scene/Scene.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/Behaviour.h"
#include "engine/scene/BehaviourList.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace sixages {
namespace {

std::vector<Scene*>& Registry() {
    static std::vector<Scene*> scenes;
    return scenes;
}

struct UpdateLists {
    BehaviourList update = BehaviourList::ForUpdate();
    BehaviourList late = BehaviourList::ForLateUpdate();
};

// Never freed, so behaviours of scenes that outlive it at exit can still leave it.
UpdateLists& Lists() {
    static auto* const lists = new UpdateLists();
    return *lists;
}

void CallListed(const BehaviourList& list, std::size_t count, void (Behaviour::*step)()) {
    for (std::size_t i = 0; i < count; ++i) {
        if (Behaviour* behaviour = list.At(i)) {
            (behaviour->*step)();
        }
    }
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
    BehaviourList& list = Lists().update;
    list.Prune(&WantsUpdate);
    const std::size_t count = list.Size();
    CallListed(list, count, &Behaviour::StepStart);
    CallListed(list, count, &Behaviour::StepUpdate);
}

void Scene::RunLateUpdate() {
    BehaviourList& list = Lists().late;
    list.Prune(&WantsLateUpdate);
    CallListed(list, list.Size(), &Behaviour::StepLateUpdate);
}

void Scene::Enlist(Behaviour& behaviour) {
    if (!behaviour.started_ || behaviour.updates_) {
        Lists().update.Add(behaviour);
    }
    if (behaviour.lateUpdates_) {
        Lists().late.Add(behaviour);
    }
}

void Scene::Forget(Behaviour& behaviour) {
    Lists().update.Forget(behaviour);
    Lists().late.Forget(behaviour);
}

bool Scene::WantsUpdate(const Behaviour& behaviour) {
    return behaviour.running_ && (!behaviour.started_ || behaviour.updates_);
}

bool Scene::WantsLateUpdate(const Behaviour& behaviour) {
    return behaviour.running_ && behaviour.lateUpdates_;
}

}  // namespace sixages
