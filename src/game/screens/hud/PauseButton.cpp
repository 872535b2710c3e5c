// A Cancel is judged by the focus the HUD had when it came and acted on in the next frame; see the in-game
// menu, which closes on the same event.
#include "game/screens/hud/PauseButton.h"

#include "engine/rx/FrameStreams.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"
#include "game/screens/popups/InGameMenu.h"
#include "game/ui_framework/CustomButton.h"
#include "game/ui_framework/CustomUIComponentExtensions.h"
#include "game/ui_framework/SignalExtensions.h"

namespace sixages::game {

void PauseButtonView::RegisterType() {
    ComponentRegistry::Main().Register<PauseButtonView>("PauseButtonView").Field("button", &PauseButtonView::button);
}

void PauseButtonViewController::Initialize() {
    CustomUIComponentExtensions::BindClick(View->Button(), [this] { OpenMenu(); });
    _disposables.Add(EventSystem::Main().Cancelled().Subscribe([this](const Unit&) {
        if (InFocus()) {
            _disposables.Add(rx::NextFrame().Subscribe([this](const Unit&) { OpenMenu(); }));
        }
    }));
}

void PauseButtonViewController::OpenMenu() {
    if (InFocus()) {
        SignalExtensions::OpenWindow<InGameMenuWindow>(*_signalBus, EWindowLayer::Local);
    }
}

}  // namespace sixages::game
