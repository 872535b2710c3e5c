/*
 * Defines the three shared states as pairs of shown and focused; no state is focused while hidden.
 */
#include "game/ui_framework/UiWindowState.h"

namespace sixages::game {

const UiWindowState UiWindowState::IsActiveAndFocus{true, true};
const UiWindowState UiWindowState::IsActiveNotFocus{true, false};
const UiWindowState UiWindowState::NotActiveNotFocus{false, false};

}  // namespace sixages::game
