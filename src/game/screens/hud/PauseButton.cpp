// The window stack hears a Cancel before this controller does, so a Cancel that closes the in-game menu
// has already given the HUD the focus back when it arrives here; the frame the focus came in tells the two
// apart.
#include "game/screens/hud/PauseButton.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"
#include "game/screens/popups/InGameMenu.h"
#include "game/ui_framework/CustomButton.h"
#include "game/ui_framework/CustomUIComponentExtensions.h"
#include "game/ui_framework/SignalExtensions.h"

namespace sixages::game {

void PauseButtonView::RegisterType() {
    ComponentRegistry::Main()
        .Register<PauseButtonView>("PauseButtonView")
        .Field("button", &PauseButtonView::button);
}

void PauseButtonViewController::Initialize() {
    CustomUIComponentExtensions::BindClick(View->Button(), [this] { OpenMenu(); });
    _disposables.Add(EventSystem::Main().Cancelled().Subscribe([this](const Unit&) {
        if (_focusFrame < Time::FrameCount()) {
            OpenMenu();
        }
    }));
    _disposables.Add(EventSystem::Main().Hidden().Subscribe([this](const Unit&) { OpenMenu(); }));
}

void PauseButtonViewController::OnHasFocus(bool inFocus) {
    if (inFocus) {
        _focusFrame = Time::FrameCount();
    }
}

void PauseButtonViewController::OpenMenu() {
    if (InFocus()) {
        SignalExtensions::OpenWindow<InGameMenuWindow>(*_signalBus, EWindowLayer::Local);
    }
}

}  // namespace sixages::game
