/*
 * Shows or hides the joystick's two images as each signal says and, while pressed, moves them to
 * the signal's screen positions, converted to canvas units. RegisterType ties the view's four
 * references to their template fields.
 */
#include "game/actors/JoystickView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/simulation/signals/GameSignals.h"

namespace sixages::game {

void JoystickView::UpdateJoystick(const SignalJoystick& signal) {
    joystickButton->SetEnabled(signal.Pressed);
    joystickBackground->SetEnabled(signal.Pressed);
    if (!signal.Pressed) {
        return;
    }
    const Canvas* canvas = Canvas::Of(GetSceneObject());
    // Anchored positions are in canvas units: at a scale factor of 2, x = 300 pixels becomes 150.
    // Without a canvas, pixels are used as they are.
    const float unitsPerPixel = canvas != nullptr ? 1.0f / canvas->ScaleFactor() : 1.0f;
    joystickButtonTransform->SetAnchoredPosition(signal.ButtonPosition * unitsPerPixel);
    joystickBackgroundTransform->SetAnchoredPosition(signal.BackgroundPosition * unitsPerPixel);
}

void JoystickView::RegisterType() {
    ComponentRegistry::Main()
        .Register<JoystickView>("JoystickView")
        .Field("joystickButton", &JoystickView::joystickButton)
        .Field("joystickBackground", &JoystickView::joystickBackground)
        .Field("joystickButtonTransform", &JoystickView::joystickButtonTransform)
        .Field("joystickBackgroundTransform", &JoystickView::joystickBackgroundTransform);
}

}  // namespace sixages::game
