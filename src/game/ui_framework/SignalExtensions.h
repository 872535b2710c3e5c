#pragma once
/// SignalExtensions: fire the window requests on a signal bus, with the layer as identifier.

#include <string>
#include <typeindex>
#include <typeinfo>

#include "game/ui_framework/EWindowLayer.h"

namespace sixages {
class SignalBus;
}  // namespace sixages

namespace sixages::game {

/// A request fired on a scene's bus for the Project layer reaches the project's windows controller, as the
/// scene container's bus hands signals it does not declare to the project's.
struct SignalExtensions {
    /// Opens the window of class TWindow on `layer`.
    template <class TWindow>
    static void OpenWindow(SignalBus& signalBus, EWindowLayer layer) {
        OpenWindow(signalBus, std::type_index(typeid(TWindow)), layer);
    }
    /// Opens the window of class `type` on `layer`.
    static void OpenWindow(SignalBus& signalBus, std::type_index type, EWindowLayer layer);
    /// Opens the window called `name` on `layer`.
    static void OpenWindow(SignalBus& signalBus, std::string name, EWindowLayer layer);
    /// Sends the top window of `layer` back.
    static void BackWindow(SignalBus& signalBus, EWindowLayer layer);
};

}  // namespace sixages::game
