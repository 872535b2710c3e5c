/*
 * Mirrors each SignalJoystick onto two images and registers the type and its fields for templates.
 */
#include "game/actors/JoystickView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/simulation/signals/GameSignals.h"

namespace sixages::game {

void JoystickView::UpdateJoystick(const SignalJoystick& signal) {
    joystickButton->SetEnabled(signal.Pressed);
    joystickBackground->SetEnabled(signal.Pressed);
    // RemapPointerSystem sends zero positions with a release; applying them would move both images
    // to the corner.
    if (!signal.Pressed) {
        return;
    }
    // Doubling turns screen pixels into canvas units: (100, 50) becomes (200, 100).
    joystickButtonTransform->SetAnchoredPosition(signal.ButtonPosition * 2.0f);
    joystickBackgroundTransform->SetAnchoredPosition(signal.BackgroundPosition * 2.0f);
}

void JoystickView::RegisterType() {
    // Templates find the fields by these strings, so a renamed string must be changed there too.
    ComponentRegistry::Main()
        .Register<JoystickView>("JoystickView")
        .Field("joystickButton", &JoystickView::joystickButton)
        .Field("joystickBackground", &JoystickView::joystickBackground)
        .Field("joystickButtonTransform", &JoystickView::joystickButtonTransform)
        .Field("joystickBackgroundTransform", &JoystickView::joystickBackgroundTransform);
}

}  // namespace sixages::game
