#pragma once
/// Evolution transition and start of play: tearing the previous level down, giving the new player its class
/// and the camera, and the camera's intro move when play starts.

#include <functional>
#include <memory>

#include "engine/di/Deps.h"
#include "game/simulation/ReactiveSystem.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/TriggerComponents.h"

namespace sixages::game {

class IGameConfig;
class IFabricPrefabsBase;

/// Reactive on DestroyPreviousEvolutionComponent. Unhangs the camera from the player (keeping its world
/// placement), then destroys the views and entities of the environment, the player, and every tile, enemy
/// and pickable, pooled or in play. Keeps the camera, the stage, clock and evolution entities, the grid's
/// state and all grass entities (grass on a tile loses its object with the tile). Scene objects go at the
/// end of the frame, entities at once. std::out_of_range without a camera, environment or player.
class DestroyPreviousEnvironmentSystem final : public ReactiveSystem<DestroyPreviousEvolutionComponent> {
protected:
    Filter& ReactiveFilter() override { return *_destroy; }
    void Execute(Entity entity) override;

private:
    EcsFilter<Inc<DestroyPreviousEvolutionComponent>> _destroy{this};
    EcsFilter<Inc<CameraComponent, LinkComponent>> _camera{this};
    EcsFilter<Inc<PlayerComponent, LinkComponent>> _player{this};
    EcsFilter<Inc<EnemyComponent, LinkComponent>> _enemies{this};
    EcsFilter<Inc<PickableComponent, LinkComponent>> _pickable{this};
    EcsFilter<Inc<TileComponent, LinkComponent>> _tiles{this};
    EcsFilter<Inc<EnvironmentComponent, LinkComponent>> _environment{this};
};

/// Reactive on IsNewPlayerClassComponent: sets the new player's class to the fabric base's class of the
/// evolution entity's level. std::out_of_range without an evolution entity or for a level outside the base.
class PlayerClassInstantiateSystem final : public ReactiveSystem<IsNewPlayerClassComponent> {
public:
    using Dependencies = di::Deps<IFabricPrefabsBase>;
    /// Takes the class per level from `fabricPrefabsBase`.
    explicit PlayerClassInstantiateSystem(std::shared_ptr<IFabricPrefabsBase> fabricPrefabsBase);

protected:
    Filter& ReactiveFilter() override { return *_newClass; }
    void Execute(Entity entity) override;

private:
    std::shared_ptr<IFabricPrefabsBase> _fabricPrefabsBase;
    EcsFilter<Inc<IsNewPlayerClassComponent>> _newClass{this};
    EcsFilter<Inc<EvolutionLevelComponent>> _level{this};
};

/// Reactive on CameraChangePlayerComponent, on the camera entity: hangs the camera under the first player
/// and puts it at PlayerConfig.cameraStartPosition relative to it, wherever the player stands (a restored
/// player need not be at the origin), so it follows the player. std::out_of_range without a linked player.
class PlayerCameraSystem final : public ReactiveSystem<CameraChangePlayerComponent> {
public:
    using Dependencies = di::Deps<IGameConfig>;
    /// Reads the camera offset from `gameConfig`.
    explicit PlayerCameraSystem(std::shared_ptr<IGameConfig> gameConfig);

protected:
    Filter& ReactiveFilter() override { return *_changePlayer; }
    void Execute(Entity entity) override;

private:
    std::shared_ptr<IGameConfig> _gameConfig;
    EcsFilter<Inc<CameraChangePlayerComponent>> _changePlayer{this};
    EcsFilter<Inc<PlayerComponent, LinkComponent>> _player{this};
};

/// Reactive on ChangeStageComponent, consuming it; only a change to Play does something: the player goes
/// idle and the camera plays its intro. The intro waits 0.25 s, then together turns the camera to
/// PlayerConfig.cameraStartRotation over 0.5 s, moves it to the world position cameraStartPosition from
/// where the player stood as the intro began (the origin, but for a restored player) over 1 s and zooms its
/// field of view from 60 to 70 degrees over 1 s. The camera entity has no Position- or RotationComponent from
/// the start of the intro until its end, which writes both from the view and then puts the camera at
/// cameraStartPosition relative to the player. Every change to Play replays it. std::out_of_range without a
/// linked camera or player.
class StartPlaySystem final : public ReactiveSystem<ChangeStageComponent> {
public:
    using Dependencies = di::Deps<IGameConfig>;
    /// Reads the camera's end placement from `gameConfig`.
    explicit StartPlaySystem(std::shared_ptr<IGameConfig> gameConfig);

protected:
    Filter& ReactiveFilter() override { return *_changeStage; }
    void Execute(Entity entity) override;

private:
    void SetPlayer();
    /// Starts the intro after `invokeDelay` seconds; `onComplete` runs after its end. [Units: s]
    void MoveCamera(float invokeDelay, std::function<void()> onComplete);
    void OnCompleteAction();

    std::shared_ptr<IGameConfig> _gameConfig;
    EcsFilter<Inc<ChangeStageComponent>> _changeStage{this};
    EcsFilter<Inc<CameraComponent, LinkComponent>> _camera{this};
    EcsFilter<Inc<PlayerComponent, LinkComponent>> _player{this};
};

}  // namespace sixages::game
