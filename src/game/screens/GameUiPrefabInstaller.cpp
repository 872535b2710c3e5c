/*
 * Builds the game scene's interface in one pass and publishes it in the container. The canvas is
 * instantiated first, because its camera is pulled out of it and its transform is the parent
 * handed to nearly all of the view bindings. Each window is then bound as a controller and view
 * pair from its own template. The object that adds feedback to the HUD and menu comes last, after
 * the views it takes.
 */
#include "game/screens/GameUiPrefabInstaller.h"

#include "engine/core/Quaternion.h"
#include "engine/di/SignalBus.h"
#include "engine/ecs/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Unowned.h"
#include "engine/ui/Canvas.h"
#include "game/actors/JoystickViewController.h"
#include "game/actors/TouchpadViewController.h"
#include "game/screens/CanvasCamera.h"
#include "game/screens/ECameraType.h"
#include "game/screens/ScreenFeedback.h"
#include "game/screens/hud/EdgeMarker.h"
#include "game/screens/hud/PauseButton.h"
#include "game/screens/hud/ResourceViewController.h"
#include "game/screens/popups/CompleteGame.h"
#include "game/screens/popups/ConsentPopUp.h"
#include "game/screens/popups/FinishPopUp.h"
#include "game/screens/popups/FocusView.h"
#include "game/screens/popups/InGameMenu.h"
#include "game/screens/popups/StartPopUp.h"
#include "game/shell/loading/ISceneLoadingManager.h"
#include "game/simulation/Pause.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"
#include "game/support/audio/IFeedbackSounds.h"
#include "game/ui_framework/UiBindExtensions.h"
#include "game/world/config/GameConfig.h"

namespace sixages::game {
namespace {

SceneObject& InstantiateCanvas() {
    InstantiateParams params;
    // Naming the active scene makes the canvas part of it, unlike the project canvas, which goes
    // into the persistent scene.
    params.scene = SceneManager::Main().GetActiveScene();
    return PrefabLibrary::Main().Load("ui/HudCanvas")->Instantiate(params);
}

// The canvas's camera, taken off the canvas to stand above the origin looking straight down. Cameras are
// always perspective here, so there is no projection to switch.
Camera& MakeGameCamera(SceneObject& canvas) {
    // A template without a camera throws here, before anything has been bound, though the canvas
    // has already been instantiated by then.
    Camera& camera = FirstCamera(canvas);
    camera.SetClearFlags(CameraClearFlags::DepthOnly);
    Transform& transform = camera.GetTransform();
    // The parent is dropped before the pose is set: with no parent, local and world coordinates
    // are the same, and the canvas's own placement and scale cannot shift the camera.
    transform.SetParent(nullptr);
    transform.SetPosition({0.0f, 15.0f, 0.0f});
    transform.SetRotation(Quaternion::Euler({90.0f, 0.0f, 0.0f}));
    return camera;
}

// Shorthand for the windows that live under the canvas: it looks the template up by name and
// passes false so that the view starts inactive.
template <class TController, class TView>
void BindView(Container& container, const char* templateName, Transform& canvas) {
    UiBindExtensions::BindUiView<TController, TView>(container, PrefabLibrary::Main().Load(templateName),
                                                     &canvas, false);
}

}  // namespace

void GameUiPrefabInstaller::InstallBindings(Container& container) {
    SceneObject& canvasObject = InstantiateCanvas();
    Camera& camera = MakeGameCamera(canvasObject);
    // The template's root object itself must carry the Canvas, since the result is dereferenced at
    // once. Canvas and camera are both scene objects that the container did not create, hence
    // Unowned around each.
    container.Bind<Canvas>().FromInstance(Unowned(*canvasObject.GetComponent<Canvas>()));
    // The id is part of the binding, so whoever wants this camera has to ask for it with
    // ECameraType::GameCamera.
    container.Bind<Camera>().WithId(ECameraType::GameCamera).FromInstance(Unowned(camera));
    Transform& canvas = canvasObject.GetTransform();
    BindView<CompleteGameViewController, CompleteGameView>(container, "ui/CompleteGame", canvas);
    BindView<StartPopUpViewController, StartPopUpView>(container, "ui/StartPopUp", canvas);
    BindView<FinishPopUpViewController, FinishPopUpView>(container, "ui/FinishPopUp", canvas);
    BindView<ResourceViewController, ResourceView>(container, "ui/ResourceView", canvas);
    BindView<JoystickViewController, JoystickView>(container, "ui/Joystick", canvas);
    BindView<InGameMenuViewController, InGameMenuView>(container, "ui/InGameMenu", canvas);
    // Calls BindUiView directly because BindView takes a canvas reference and this view needs a
    // null parent.
    UiBindExtensions::BindUiView<FocusViewController, FocusView>(
        container, PrefabLibrary::Main().Load("ui/FocusView"), nullptr, false);
    BindView<ConsentPopUpViewController, ConsentPopUpTarget>(container, "ui/ConsentPopUp", canvas);
    BindView<TouchpadViewController, TouchpadView>(container, "ui/Touchpad", canvas);
    BindView<PauseButtonViewController, PauseButtonView>(container, "ui/PauseButton", canvas);
    BindView<EdgeMarkerViewController, EdgeMarkerView>(container, "ui/EdgeMarker", canvas);
    // Its work is done in Initialize and no binding here asks for it, so NonLazy is what gets it
    // created.
    container.BindInterfacesAndSelf<ScreenFeedback, IInitializable>().NonLazy();
}

}  // namespace sixages::game
