#pragma once
/// Components of the game's state: stage, clock, clock speed and evolution level.

#include <cstdint>

#include "game/simulation/EGameStage.h"
#include "game/simulation/Timer.h"

namespace sixages::game {

/// The current stage, on the stage entity.
struct GameStageComponent {
    EGameStage Value = EGameStage::Play;
};

/// The game clock, on the timer entity.
struct TimerComponent {
    Timer Value;
};

/// Clock speed factor on the timer entity; 0 counts as 1.
struct MultiplierComponent {
    std::int32_t Value = 0;
};

/// The current evolution level, on the evolution entity. [Limit: 0..5]
struct EvolutionLevelComponent {
    std::int32_t Level = 0;
};

}  // namespace sixages::game
