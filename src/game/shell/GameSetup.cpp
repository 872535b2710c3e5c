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
#include "game/actors/ITouchpadViewController.h"
#include "game/actors/IUiInitializable.h"
#include "game/persistence/StorageInstaller.h"
#include "game/screens/ProjectUiInstaller.h"
#include "game/screens/ScreenViews.h"
#include "game/screens/hud/GameHudInstaller.h"
#include "game/screens/popups/StartPopUp.h"
#include "game/shell/EcsInstaller.h"
#include "game/simulation/LinkableView.h"
#include "game/simulation/UidGenerator.h"
#include "game/simulation/signals/SignalInstaller.h"
#include "game/support/audio/AudioInstaller.h"
#include "game/support/audio/GameSoundInstaller.h"
#include "game/support/audio/KvAudioSources.h"
#include "game/ui_framework/SignalExtensions.h"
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

constexpr const char* kGameScene = "Game";
constexpr const char* kGameContext = "[GAME CONTEXT]";

}  // namespace

void RegisterGameTypes() {
    LinkableView::RegisterType();
    SceneContext::RegisterType();
    RegisterWorldViews();
    RegisterActorViews();
    RegisterScreenViews();
    KvAudioSources::RegisterType();
    InstallerRegistry::Register("EcsInstaller", [] { return std::make_shared<EcsInstaller>(); });
    InstallerRegistry::Register("GameHudInstaller", [] { return std::make_shared<GameHudInstaller>(); });
    InstallerRegistry::Register("GameSoundInstaller", [] { return std::make_shared<GameSoundInstaller>(); });
    InstallerRegistry::Register("GameServicesInstaller",
                                [] { return std::make_shared<GameServicesInstaller>(); });
}

void BindConfigurationAssets(Container& container, const std::string& assetsRoot) {
    container.BindInterfaces<PrefabsBase, IPrefabsBase>().FromInstance(
        std::make_shared<PrefabsBase>(LoadPrefabsBase(assetsRoot)));
    container.BindInterfaces<FabricBase, IFabricPrefabsBase>().FromInstance(
        std::make_shared<FabricBase>(LoadFabricBase(assetsRoot)));
    container.BindInterfaces<FxBase, IFxBase>().FromInstance(
        std::make_shared<FxBase>(LoadFxBase(assetsRoot)));
    container.BindInterfaces<AudioBase, IAudioBase>().FromInstance(
        std::make_shared<AudioBase>(LoadAudioBase(assetsRoot)));
    container.BindInterfaces<GameConfig, IGameConfig>().FromInstance(
        std::make_shared<GameConfig>(LoadGameConfig(assetsRoot)));
    container.BindInterfaces<CommonParamsBase, ICommonParamsBase>().FromInstance(
        std::make_shared<CommonParamsBase>(LoadCommonParamsBase(assetsRoot)));
}

void StartGameProject(const std::string& assetsRoot) {
    Context& project = ProjectContext::Get();
    BindConfigurationAssets(project.GetContainer(), assetsRoot);
    project.AddInstaller(std::make_shared<ProjectStorageInstaller>());
    project.AddInstaller(std::make_shared<SignalInstaller>());
    project.AddInstaller(std::make_shared<ProjectUiInstaller>());
    project.AddInstaller(std::make_shared<AudioInstaller>());
    project.Start();
}

void StopGameProject() {
    SceneManager::Main().UnloadAll();
    ProjectContext::Reset();
    Scene::Persistent().DestroyAll();
    TweenManager::Clear();
}

std::shared_ptr<AsyncOperation> BeginLoadingGameScene() {
    UidGenerator::Clear();
    return SceneManager::Main().LoadSceneAsync(kGameScene, LoadSceneMode::Single);
}

Context& RunGameContext() {
    for (SceneContext* context : SceneContext::FindAll()) {
        if (context->GetSceneObject().Name() == kGameContext) {
            context->Run();
            return context->GetContext();
        }
    }
    throw std::runtime_error(std::string("The scene \"") + kGameScene + "\" has no " + kGameContext);
}

void InitializeGameUi(Context& game) {
    Container& container = game.GetContainer();
    for (const auto& initializable : container.ResolveAll<IUiInitializable>()) {
        initializable->Initialize();
    }
    SignalExtensions::OpenWindow<StartPopUpWindow>(container.GetSignalBus(), EWindowLayer::Local);
    container.Resolve<ITouchpadViewController>()->SetActive(true);
}

Context& LoadGameScene(FrameLoop& loop, float dt) {
    const auto load = BeginLoadingGameScene();
    while (!load->IsDone()) {
        loop.RunFrame(dt);
    }
    return RunGameContext();
}

}  // namespace sixages::game
