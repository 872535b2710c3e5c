// Canvases are plain template instantiations into the scene being started (the active one once the loading
// scene has gone), so they go with their scene. The loading scene's bar is injected by its own context.
#include "game/shell/SceneInstallers.h"

#include "engine/audio/AudioListener.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Unowned.h"
#include "engine/ui/Canvas.h"
#include "game/screens/CanvasCamera.h"
#include "engine/app/UserFiles.h"
#include "game/persistence/SaveFileTransfer.h"
#include "game/screens/menus/MainMenu.h"
#include "game/screens/menus/SaveFiles.h"
#include "game/screens/menus/SplashScreen.h"
#include "game/screens/popups/ConsentPopUp.h"
#include "game/shell/loading/EScene.h"
#include "game/shell/loading/ISceneLoadingManager.h"
#include "game/simulation/save/DataServices.h"
#include "game/support/audio/AudioInstaller.h"
#include "game/support/audio/IKvAudio.h"
#include "game/support/utils/Analytics.h"
#include "game/ui_framework/SignalExtensions.h"
#include "game/ui_framework/UiBindExtensions.h"
#include "game/world/config/AudioBase.h"

namespace sixages::game {
namespace {

// The result of Load is dereferenced unchecked, so `templateKey` must name a template the library
// has. `container` reaches the instantiation only when a caller passes one; with the default null
// the copy is made without a container.
SceneObject& Instantiate(const char* templateKey, Scene* scene, Container* container = nullptr) {
    InstantiateParams params;
    params.scene = scene;
    params.container = container;
    return PrefabLibrary::Main().Load(templateKey)->Instantiate(params);
}

// The registry keeps a factory rather than an object: each call builds a new T, so no installer
// state carries over between uses. T needs a default constructor.
template <class T>
void RegisterInstaller(const char* name) {
    InstallerRegistry::Register(name, [] { return std::make_shared<T>(); });
}

}  // namespace

void SplashInitializer::Initialize() {
    SignalExtensions::OpenWindow<SplashScreenWindow>(*_signalBus, EWindowLayer::Local);
}

// The event is logged after the open call, so an exception from opening leaves it unrecorded.
// Every call logs it, with no once-per-launch guard, so coming back to the menu through a new
// MenuInitializer logs it again.
void MenuInitializer::Initialize() {
    SignalExtensions::OpenWindow<MainMenuWindow>(*_signalBus, EWindowLayer::Local);
    Analytics::Instance().LogEvent("START_GAME");
}

void SplashInstaller::InstallBindings(Container& container) {
    container.BindInterfacesAndSelf<SplashScreenWindow, IWindow>().AsSingle();
    container.BindInterfacesAndSelf<SplashInitializer, IInitializable>().AsSingle();
}

void SplashUiPrefabInstaller::InstallBindings(Container& container) {
    // The canvas has to exist before the view is bound, because its transform is passed on as the
    // view's parent.
    Transform& canvas =
        Instantiate("ui/SplashCanvas", SceneManager::Main().GetActiveScene(), &container).GetTransform();
    UiBindExtensions::BindUiView<SplashScreenViewController, SplashScreenView>(
        container, PrefabLibrary::Main().Load("ui/SplashScreen"), &canvas, false);
}

// MenuInitializer lists SignalBus, IKvAudio and IAudioBase as dependencies, so the container must
// be able to supply all three by the time it creates the initializer.
void MenuInstaller::InstallBindings(Container& container) {
    container.BindInterfacesAndSelf<MenuInitializer, IInitializable>().AsSingle();
    container.BindInterfacesAndSelf<MainMenuWindow, IWindow>().AsSingle();
    container.BindInterfacesAndSelf<ConsentWindow, IWindow>().AsSingle();
    container.Bind<SaveFileTransfer>().AsSingle();
    BindSceneUiSounds(container);
}

void MenuUiPrefabInstaller::InstallBindings(Container& container) {
    // In a change to "MainMenu", SceneLoadingManager starts "[MENU CONTEXT]" only after
    // "LoadingScene" is unloaded, so the active scene here is the menu itself.
    SceneObject& canvas = Instantiate("ui/MenuCanvas", SceneManager::Main().GetActiveScene());
    FirstCamera(canvas).SetDepth(0);
    // The menu scene has no other camera that listens.
    canvas.AddComponent<AudioListener>();
    // The canvas object and its components belong to the scene, so the binding refers to the
    // component without owning it and must not be used once the scene is gone. The Canvas must sit
    // on the template's root object, since GetComponent is dereferenced directly.
    container.Bind<Canvas>().FromInstance(Unowned(*canvas.GetComponent<Canvas>()));
    UiBindExtensions::BindUiView<ConsentPopUpViewController, ConsentPopUpTarget>(
        container, PrefabLibrary::Main().Load("ui/ConsentPopUp"), &canvas.GetTransform(), false);
    UiBindExtensions::BindUiView<MainMenuViewController, MainMenuView>(
        container, PrefabLibrary::Main().Load("ui/MainMenu"), &canvas.GetTransform(), false);
    UiBindExtensions::BindUiView<SaveFilesViewController, SaveFilesView>(
        container, PrefabLibrary::Main().Load("ui/SaveFiles"), &canvas.GetTransform(), false);
}

// ToString gives "LoadingScene", the same text as SceneLoadingManager::LOAD_SCENE; the two must
// stay equal for this lookup to find the scene that was loaded.
void LoadingInstaller::InstallBindings(Container& container) {
    // The scene being left is still the active one while the loading scene starts.
    Instantiate("ui/LoadingCanvas", SceneManager::Main().GetSceneByName(ToString(EScene::LoadingScene)),
                &container);
}

// Each string is a lookup key independent of the type beside it, so renaming a class means
// changing its string and the scene files together. Call this before any scene that names these
// installers is started.
void RegisterSceneInstallers() {
    RegisterInstaller<SplashInstaller>("SplashInstaller");
    RegisterInstaller<SplashUiPrefabInstaller>("SplashUiPrefabInstaller");
    RegisterInstaller<MenuInstaller>("MenuInstaller");
    RegisterInstaller<MenuUiPrefabInstaller>("MenuUiPrefabInstaller");
    RegisterInstaller<LoadingInstaller>("LoadingInstaller");
}

}  // namespace sixages::game
