/*
 * Takes the game from type registration through a running scene to teardown. RegisterGameTypes
 * fills process-wide registries, StartGameProject builds the project context,
 * BeginLoadingGameScene starts the load, and RunGameContext starts the scene's own container once
 * its objects exist. LoadGameScene joins the last two by driving frames itself. StopGameProject
 * undoes the project and scene state but leaves the type registrations in place.
 */
#include "game/shell/GameSetup.h"

#include <memory>
#include <stdexcept>

#include "engine/app/FrameLoop.h"
#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "game/actors/ActorViews.h"
#include "game/screens/ProjectUiInstaller.h"
#include "game/screens/GameUiPrefabInstaller.h"
#include "game/screens/ScreenViews.h"
#include "game/shell/EcsInstaller.h"
#include "game/shell/GameInstaller.h"
#include "game/shell/ProjectInstallers.h"
#include "game/shell/ResourceSubstitute.h"
#include "game/simulation/LinkableView.h"
#include "game/simulation/UidGenerator.h"
#include "game/simulation/signals/SignalInstaller.h"
#include "game/support/audio/AudioInstaller.h"
#include "game/support/audio/GameSoundInstaller.h"
#include "game/support/audio/KvAudioSources.h"
#include "game/ui_framework/UiTypes.h"
#include "game/ui_framework/VelvixInstaller.h"
#include "game/world/config/AudioBase.h"
#include "game/world/config/CommonParamsBase.h"
#include "game/world/config/ConfigLoaders.h"
#include "game/world/config/FabricBase.h"
#include "game/world/config/FxBase.h"
#include "game/world/config/GameConfig.h"
#include "game/world/config/PrefabsBase.h"
#include "game/world/views/WorldViews.h"

namespace sixages::game {
namespace {

// Both names are looked up as exact text, so renaming the scene or its context object requires the
// same change here.
constexpr const char* kGameScene = "Game";
constexpr const char* kGameContext = "[GAME CONTEXT]";

}  // namespace

void RegisterGameTypes() {
    LinkableView::RegisterType();
    SceneContext::RegisterType();
    RegisterWorldViews();
    RegisterActorViews();
    RegisterUiFrameworkTypes();
    RegisterScreenViews();
    KvAudioSources::RegisterType();
    // The registry stores factories, so an installer is constructed when its factory is called,
    // not during registration.
    InstallerRegistry::Register("EcsInstaller", [] { return std::make_shared<EcsInstaller>(); });
    InstallerRegistry::Register("GameUiPrefabInstaller", [] { return std::make_shared<GameUiPrefabInstaller>(); });
    InstallerRegistry::Register("GameInstaller", [] { return std::make_shared<GameInstaller>(); });
    InstallerRegistry::Register("GameSoundInstaller", [] { return std::make_shared<GameSoundInstaller>(); });
    // This installer takes a constructor argument, so the factory fixes the game scene's window
    // layer to Local.
    InstallerRegistry::Register("VelvixInstaller",
                                [] { return std::make_shared<VelvixInstaller>(EWindowLayer::Local); });
}

// Each asset is loaded as an argument, before the substitute lookup runs. A missing or bad file
// therefore throws even when a registered instance would have replaced that asset, and the assets
// after it are not bound.
void BindConfigurationAssets(Container& container, const std::string& assetsRoot) {
    using R = ResourceSubstitute;
    R::BindFromSubstitute<IPrefabsBase>(container, std::make_shared<PrefabsBase>(LoadPrefabsBase(assetsRoot)));
    R::BindFromSubstitute<IFabricPrefabsBase>(container, std::make_shared<FabricBase>(LoadFabricBase(assetsRoot)));
    R::BindFromSubstitute<IFxBase>(container, std::make_shared<FxBase>(LoadFxBase(assetsRoot)));
    R::BindFromSubstitute<IAudioBase>(container, std::make_shared<AudioBase>(LoadAudioBase(assetsRoot)));
    R::BindFromSubstitute<IGameConfig>(container, std::make_shared<GameConfig>(LoadGameConfig(assetsRoot)));
    R::BindFromSubstitute<ICommonParamsBase>(container,
                                             std::make_shared<CommonParamsBase>(LoadCommonParamsBase(assetsRoot)));
}

void StartGameProject(const std::string& assetsRoot) {
    Context& project = ProjectContext::Get();
    project.AddInstaller(std::make_shared<ProjectInstaller>());
    project.AddInstaller(std::make_shared<ProjectPrefabsInstaller>(assetsRoot));
    project.AddInstaller(std::make_shared<SignalInstaller>());
    project.AddInstaller(std::make_shared<ProjectUiInstaller>());
    project.AddInstaller(std::make_shared<AudioInstaller>());
    project.AddInstaller(std::make_shared<AnalyticsInstaller>());
    project.AddInstaller(std::make_shared<HelpersInstaller>());
    // Start comes last so that it sees the complete installer list; the configuration files are
    // read when ProjectPrefabsInstaller runs, not when it is added above.
    project.Start();
}

void StopGameProject() {
    // Scenes go first, while the project context they run on still exists. The persistent objects
    // are outside those scenes and need their own call.
    SceneManager::Main().UnloadAll();
    ProjectContext::Reset();
    Scene::Persistent().DestroyAll();
    TweenManager::Clear();
}

std::shared_ptr<AsyncOperation> BeginLoadingGameScene() {
    // Clearing precedes the load so that ids handed out for the new scene do not continue from the
    // previous game.
    UidGenerator::Clear();
    return SceneManager::Main().LoadSceneAsync(kGameScene, LoadSceneMode::Single);
}

Context& RunGameContext() {
    // The first context whose object has the exact name is run and the search ends; other scene
    // contexts are left alone. Before the load completes there is nothing to find, and the call
    // throws.
    for (SceneContext* context : SceneContext::FindAll()) {
        if (context->GetSceneObject().Name() == kGameContext) {
            context->Run();
            return context->GetContext();
        }
    }
    throw std::runtime_error(std::string("The scene \"") + kGameScene + "\" has no " + kGameContext);
}

Context& LoadGameScene(FrameLoop& loop, float dt) {
    const auto load = BeginLoadingGameScene();
    // The load advances through the frame loop, so waiting without running frames would never end.
    // If it completes during the third frame with dt 0.02, three frames run, 0.06 seconds of game
    // time; a load already done runs none.
    while (!load->IsDone()) {
        loop.RunFrame(dt);
    }
    return RunGameContext();
}

}  // namespace sixages::game
