// The pop-up is opened by its name rather than its class, which belongs to the screens above this framework.
#include "game/ui_framework/UiExtensions.h"

#include <utility>

#include "engine/di/SignalBus.h"
#include "game/simulation/signals/GameSignals.h"
#include "game/ui_framework/SignalExtensions.h"

namespace sixages::game {

void UiExtensions::OpenQuestionPopUp(SignalBus& signalBus, std::string title,
                                     std::function<void(bool)> action) {
    signalBus.Fire(SignalQuestionChoice(std::move(title), std::move(action)));
    SignalExtensions::OpenWindow(signalBus, std::string(kQuestionWindow), EWindowLayer::Local);
}

}  // namespace sixages::game
