/*
 * Prepares the in-game HUD in one container: the window layer first, then a fresh canvas with the
 * touch controls under it, and last the window that groups the controllers.
 */
#include "game/screens/hud/GameHudInstaller.h"

#include "engine/di/SignalBus.h"
#include "engine/ecs/World.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/SceneManager.h"
#include "game/actors/JoystickViewController.h"
#include "game/actors/TouchpadViewController.h"
#include "game/screens/hud/GameHudWindow.h"
#include "game/ui_framework/UiBindExtensions.h"
#include "game/ui_framework/VelvixInstaller.h"

namespace sixages::game {
namespace {

// The canvas joins whichever scene is active during installation, so its lifetime is that of the
// scene and not of the container.
SceneObject& InstantiateCanvas() {
    InstantiateParams params;
    params.scene = SceneManager::Main().GetActiveScene();
    return PrefabLibrary::Main().Load("ui/HudCanvas")->Instantiate(params);
}

}  // namespace

void GameHudInstaller::InstallBindings(Container& container) {
    // The layer's installer is run directly on the same container, so its bindings sit beside the
    // ones made below.
    VelvixInstaller(EWindowLayer::Local).InstallBindings(container);
    Transform& canvas = InstantiateCanvas().GetTransform();
    PrefabLibrary& templates = PrefabLibrary::Main();
    UiBindExtensions::BindUiView<JoystickViewController, JoystickView>(
        container, templates.Load("ui/Joystick"), &canvas, false);
    UiBindExtensions::BindUiView<TouchpadViewController, TouchpadView>(
        container, templates.Load("ui/Touchpad"), &canvas, false);
    // Bound under its own type and as IWindow, with AsSingle making both resolve to one shared
    // instance.
    container.BindInterfacesAndSelf<GameHudWindow, IWindow>().AsSingle();
}

}  // namespace sixages::game
