/*
 * Sets up the interface that stays alive across scene loads. The safe-area insets are configured
 * before the canvas is instantiated, so they are already in place when it appears. The black
 * screen's view is bound under that canvas, and its window is bound after it in the same
 * container.
 */
#include "game/screens/ProjectUiInstaller.h"

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/di/SignalBus.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SafeArea.h"
#include "game/screens/CanvasCamera.h"
#include "game/screens/SafeAreaSetting.h"
#include "game/screens/popups/BlackScreen.h"
#include "game/ui_framework/UiBindExtensions.h"
#include "game/ui_framework/VelvixInstaller.h"

namespace sixages::game {

void ProjectUiInstaller::InstallBindings(Container& container) {
    VelvixInstaller(EWindowLayer::Project).InstallBindings(container);
    // A missing or rejected setting comes back as no insets, so a bad value in settings.json does
    // not interrupt the installation.
    SafeArea::SetConfiguredInsets(
        ReadSafeAreaSetting(std::filesystem::path(Application::PersistentDataPath()) / "settings.json"));
    InstantiateParams params;
    // The persistent scene keeps the canvas when the active scene is replaced.
    params.scene = &Scene::Persistent();
    PrefabLibrary& templates = PrefabLibrary::Main();
    SceneObject& canvasObject = templates.Load("ui/ProjectCanvas")->Instantiate(params);
    // After every scene camera, over what they drew.
    Camera& camera = FirstCamera(canvasObject);
    camera.SetDepth(10);
    camera.SetClearFlags(CameraClearFlags::DepthOnly);
    Transform& canvas = canvasObject.GetTransform();
    UiBindExtensions::BindUiView<BlackScreenViewController, BlackScreenView>(
        container, templates.Load("ui/BlackScreen"), &canvas, false);
    container.BindInterfacesAndSelf<BlackScreenWindow, IWindow>().AsSingle();
}

}  // namespace sixages::game
