#pragma once
/// WorldViews: offers the views of the world's entities to object templates.

namespace sixages::game {

/// Registers "TileView", "EnvironmentView", "GrassView", "EnemyView", "PickableView", "PlayerView" and
/// "CameraView" with the main component registry (again: replaces them). Call once at start-up, before
/// templates are read.
void RegisterWorldViews();

}  // namespace sixages::game
