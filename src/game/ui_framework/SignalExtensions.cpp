/*
 * Wraps each window request in its signal and fires it at once; the layer must be one whose
 * signals were declared through BindUiSignals. Going back names no window, just the layer.
 */
#include "game/ui_framework/SignalExtensions.h"

#include <utility>

#include "engine/di/SignalBus.h"
#include "game/ui_framework/WindowSignals.h"

namespace sixages::game {

void SignalExtensions::OpenWindow(SignalBus& signalBus, std::type_index type, EWindowLayer layer) {
    signalBus.Fire(SignalOpenWindow(type), layer);
}

void SignalExtensions::OpenWindow(SignalBus& signalBus, std::string name, EWindowLayer layer) {
    signalBus.Fire(SignalOpenWindow(std::move(name)), layer);
}

void SignalExtensions::BackWindow(SignalBus& signalBus, EWindowLayer layer) {
    signalBus.Fire(SignalBackWindow{}, layer);
}

}  // namespace sixages::game
