#pragma once
/// Entity kind tags; each is added with its added-event marker by the entity factories.

namespace sixages::game {

/// The camera.
struct CameraComponent {};
/// The environment of the current evolution.
struct EnvironmentComponent {};
/// A ground tile.
struct TileComponent {};
/// The player.
struct PlayerComponent {};
/// An enemy.
struct EnemyComponent {};
/// A collectable resource.
struct PickableComponent {};
/// A grass patch.
struct GrassComponent {};

}  // namespace sixages::game
