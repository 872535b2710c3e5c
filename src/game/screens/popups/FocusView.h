#pragma once
/// The focus overlay: lifts chosen scene objects above a darkened backdrop, keeping them clickable.

#include <functional>
#include <vector>

#include "engine/di/Roles.h"
#include "engine/scene/Ref.h"
#include "game/ui_framework/UiBindExtensions.h"
#include "game/ui_framework/UiController.h"
#include "game/ui_framework/UiView.h"

namespace sixages {
class Camera;
class Canvas;
class UiImage;
}  // namespace sixages

namespace sixages::game {

/// Template fields: "canvas" (the overlay canvas) and "image" (the backdrop). Placed at the scene root.
class FocusView final : public UiView {
public:
    Canvas& OverlayCanvas() const { return *canvas; }
    UiImage& Backdrop() const { return *image; }
    /// Stops a running fade and fades the backdrop's alpha to 0.75 (`on`) or 0 over 0.2 s, then calls
    /// `complete` if set.
    void SetActiveBack(bool on, std::function<void()> complete = nullptr);
    /// Registers the type for templates as "FocusView".
    static void RegisterType();

private:
    Ref<Canvas> canvas;
    Ref<UiImage> image;
};

/// Brings objects into focus and out of it again.
class IFocusViewController {
public:
    virtual ~IFocusViewController() = default;
    /// Lifts `object` above the backdrop (shown with the first one); `onComplete` runs when the backdrop has
    /// faded in, at once when it was in already.
    virtual void Focus(SceneObject& object, std::function<void()> onComplete) = 0;
    /// Puts `object` back; the backdrop fades out and hides with the last one.
    virtual void Unfocus(SceneObject& object) = 0;
    /// Unfocuses every object in focus.
    virtual void UnfocusAll() = 0;
};

/// Each focused object gets a canvas of its own sorted above the backdrop (one step above the previous
/// one) and a raycaster, which Unfocus removes again. It is given the game camera (ECameraType::GameCamera)
/// but only holds it: the overlay canvas draws over the screen, not through a camera. Nothing of the game
/// calls Focus yet. Main thread only.
class FocusViewController final : public UiController<FocusView>,
                                  public IFocusViewController,
                                  public IInitializable {
public:
    using Interfaces = BoundInterfaces<IFocusViewController, IInitializable>;
    /// Takes the view and the game camera.
    void Inject(Container& container) override;
    /// Hides the overlay.
    void Initialize() override;
    void Focus(SceneObject& object, std::function<void()> onComplete) override;
    void Unfocus(SceneObject& object) override;
    void UnfocusAll() override;
    /// The objects in focus, oldest first.
    const std::vector<Ref<SceneObject>>& InFocusObjects() const { return _focused; }
    /// The game camera it was given; none once the camera is destroyed.
    Camera* GameCamera() const { return _gameCamera.Get(); }

private:
    Ref<Camera> _gameCamera;
    std::vector<Ref<SceneObject>> _focused;
    int _sortingCounter = 1;
};

}  // namespace sixages::game
