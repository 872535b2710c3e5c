#pragma once
/// JoystickView: the on-screen joystick, a ring where the finger went down and a knob towards the finger;
/// a pure display of SignalJoystick.

#include "engine/scene/Ref.h"
#include "game/ui_framework/UiView.h"

namespace sixages {
class RectTransform;
class UiImage;
}  // namespace sixages

namespace sixages::game {

struct SignalJoystick;

/// Template fields: "joystickButton" and "joystickBackground" (the knob's and the ring's images),
/// "joystickButtonTransform" and "joystickBackgroundTransform" (their rectangles, anchored at the
/// bottom-left corner of the canvas, so that a screen position over the canvas's scale factor is the
/// anchored position that puts an image's pivot there).
class JoystickView final : public UiView {
public:
    /// Shows both images when `signal.Pressed`, hides them otherwise. When pressed, places the knob at
    /// ButtonPosition and the ring at BackgroundPosition (screen pixels), whatever the canvas's scale; a
    /// release leaves them where they were.
    void UpdateJoystick(const SignalJoystick& signal);

    /// Registers the type for templates as "JoystickView".
    static void RegisterType();

private:
    Ref<UiImage> joystickButton;
    Ref<UiImage> joystickBackground;
    Ref<RectTransform> joystickButtonTransform;
    Ref<RectTransform> joystickBackgroundTransform;
};

}  // namespace sixages::game
