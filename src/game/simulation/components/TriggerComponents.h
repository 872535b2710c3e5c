#pragma once
/// Trigger and event components that reactive systems consume, except the pointer events (one-frame, in
/// InputComponents.h) and those that refer to scene objects (SceneRefComponents.h).

#include <cstdint>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/simulation/EGameStage.h"

namespace sixages::game {

/// Requests a stage change on the stage entity (SetStage).
struct ChangeStageComponent {
    EGameStage Value = EGameStage::Play;
};
/// Requests a stage change, on a new event entity.
struct NewStageComponent {
    EGameStage Value = EGameStage::Play;
};
/// Save the game, on a new event entity.
struct SaveGameEventComponent {};
/// Build the current evolution's level.
struct CreateNewEvolutionComponent {};
/// Tear down the previous evolution.
struct DestroyPreviousEvolutionComponent {};
/// Attach the camera to the player, on the camera entity.
struct CameraChangePlayerComponent {};
/// A new player: subscribe to its trigger contacts.
struct IsNewPlayerComponent {};
/// A new player: set its class.
struct IsNewPlayerClassComponent {};
/// An enemy just placed: activate it and subscribe to its trigger.
struct IsNewEnemyComponent {};
/// A new pickable: subscribe to its trigger contacts.
struct IsNewPickableComponent {};
/// A new tile: put it under the environment, then subscribe to its colliders.
struct IsNewTileComponent {};
/// Where to put the linked view.
struct TargetPositionComponent {
    /// World position. [Units: world]
    Vector3 Value;
    /// Declared; never set or read.
    float LerpValue = 0.0f;
};
/// How to rotate the linked view.
struct TargetRotationComponent {
    /// Euler angles. [Units: degrees]
    Vector3 Rotation;
    /// Declared; never set or read.
    Quaternion Value;
    /// Declared; never set or read.
    float LerpValue = 0.0f;
};
/// Take a pooled tile to this grid coordinate.
struct TileNewCoordinateComponent {
    std::int32_t X = 0;
    std::int32_t Z = 0;
};
/// Return the tile at this grid coordinate and its contents to the pools.
struct RemoveTileBehindComponent {
    std::int32_t X = 0;
    std::int32_t Z = 0;
};
/// Movement input of this run, on a new event entity.
struct RemapPointComponent {
    /// Joystick offset.
    Vector2 Input;
    /// Declared; never set.
    Vector3 WorldPosition;
};
/// The pickable touched the collector.
struct CollectComponent {};
/// The player starts an attack.
struct PlayerAttackComponent {};
/// The player's blow landed.
struct PlayerHitEnemyComponent {};
/// The enemy is knocked out.
struct EnemyDefendComponent {};
/// The enemy walks to a point; kept until it arrives.
struct EnemyMovingComponent {
    /// Destination of the current walk. [Units: world]
    Vector3 Direction;
};
/// Destroy the entity at the end of the run; nothing in the game adds it.
struct IsDestroyedComponent {};

}  // namespace sixages::game
