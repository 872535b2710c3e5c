/*
 * Gives each scene that asks for it a dependency-injection context below one program-wide parent,
 * and ticks them together. Installer factories have to be registered by name first; Run then turns
 * the names stored on the component into installers, starts the context and injects the components
 * found under the scene's roots. Started contexts join a shared list that TickAll walks and
 * OnDestroy leaves. Each is given a raw pointer to the project context, which therefore has to
 * outlive them.
 */
#include "engine/scene/SceneContext.h"

#include <map>
#include <stdexcept>

#include "engine/di/Context.h"
#include "engine/di/Injectable.h"
#include "engine/di/Installer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace sixages {
namespace {

std::unique_ptr<Context>& Project() {
    static std::unique_ptr<Context> project;
    return project;
}

// Running scene contexts in the order they started, so the per-frame tick walks no hierarchy.
std::vector<SceneContext*>& Running() {
    static std::vector<SceneContext*> running;
    return running;
}

std::map<std::string, InstallerRegistry::Factory>& Installers() {
    static std::map<std::string, InstallerRegistry::Factory> installers;
    return installers;
}

}  // namespace

Context& ProjectContext::Get() {
    auto& project = Project();
    if (!project) {
        project = std::make_unique<Context>("[PROJECT CONTEXT]");
    }
    return *project;
}

void ProjectContext::Reset() { Project().reset(); }

void InstallerRegistry::Register(std::string name, Factory factory) { Installers()[std::move(name)] = std::move(factory); }

std::shared_ptr<IInstaller> InstallerRegistry::Create(const std::string& name) {
    const auto it = Installers().find(name);
    if (it == Installers().end()) {
        throw std::invalid_argument("[SceneContext] Unknown installer: " + name);
    }
    return it->second();
}

SceneContext::SceneContext() = default;

SceneContext::~SceneContext() = default;

void SceneContext::Run() {
    if (context_) {
        return;
    }
    // Kept in a local until Start returns, so an unknown installer name or a throwing Start leaves
    // context_ null and Run can be tried again.
    auto context = std::make_unique<Context>(GetSceneObject().Name(), &ProjectContext::Get());
    for (const std::string& name : installers_) {
        context->AddInstaller(InstallerRegistry::Create(name));
    }
    context->Start();
    context_ = std::move(context);
    Running().push_back(this);
    Scene& scene = GetSceneObject().GetScene();
    for (int i = 0; i < scene.RootCount(); ++i) {
        for (auto* injectable : scene.GetRoot(i).GetComponentsInChildren<IInjectable>(true)) {
            context_->GetContainer().Inject(*injectable);
        }
    }
}

// A context already run by hand before its object starts is left as it is.
void SceneContext::Start() {
    if (runOnStart_ && !context_) {
        Run();
    }
}

void SceneContext::RegisterType() {
    ComponentRegistry::Main()
        .Register<SceneContext>("SceneContext")
        .Field("installers", &SceneContext::SetInstallers)
        .Field("runOnStart", &SceneContext::SetRunOnStart);
}

std::vector<SceneContext*> SceneContext::FindAll() {
    std::vector<SceneContext*> found;
    for (Scene* scene : Scene::Loaded()) {
        for (int i = 0; i < scene->RootCount(); ++i) {
            for (SceneContext* context : scene->GetRoot(i).GetComponentsInChildren<SceneContext>(true)) {
                found.push_back(context);
            }
        }
    }
    return found;
}

void SceneContext::TickAll() {
    // Tests the holder instead of calling Get, so a tick does not create the project context as a
    // side effect.
    if (Project()) Project()->Tick();
    // Index loop: a tick may start another scene's context.
    auto& running = Running();
    for (std::size_t i = 0; i < running.size(); ++i) running[i]->GetContext().Tick();
}

void SceneContext::OnDestroy() {
    // Leaves the list before the context is freed, since TickAll dereferences the context of each
    // entry. For one that never ran, both steps do nothing.
    std::erase(Running(), this);
    context_.reset();
}

}  // namespace sixages
