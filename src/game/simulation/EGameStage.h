#pragma once
/// EGameStage: whether play is running.

#include <cstdint>

namespace sixages::game {

/// The game stage kept in GameStageComponent.
enum class EGameStage : std::int32_t { Play = 0, Pause = 1, DayEnd = 2, Stop = 3 };

}  // namespace sixages::game
