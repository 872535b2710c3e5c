#pragma once
/// Declared component tags that nothing reads or writes.

namespace sixages::game {

struct StopPunchAnimationComponent {};
struct ShowGameOverComponent {};
struct GameOverComponent {};
struct PlayerFinishAttackComponent {};
struct MoveNewTileComponent {};
struct SpawnNewTileComponent {};
struct StopPlayerMovingComponent {};

}  // namespace sixages::game
