#pragma once
/// Window: the abstract base of the game's windows.

#include "game/ui_framework/IWindow.h"

namespace sixages::game {

/// Every member of IWindow is left to the concrete window (WindowBase supplies all but Name).
class Window : public IWindow {};

}  // namespace sixages::game
