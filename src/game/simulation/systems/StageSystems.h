#pragma once
/// The stage systems: stage changes by event entity and by request on the stage entity, and clean-up.

#include "game/simulation/ReactiveSystem.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/components/TriggerComponents.h"

namespace sixages::game {

/// Writes a NewStageComponent's value into every GameStageComponent; the event entity then disappears.
class ChangeGameStateSystem final : public ReactiveSystem<NewStageComponent> {
protected:
    Filter& ReactiveFilter() override { return *_newStage; }
    void Execute(Entity entity) override;

private:
    EcsFilter<Inc<NewStageComponent>> _newStage{this};
    EcsFilter<Inc<GameStageComponent>> _gameStage{this};
};

/// Copies a ChangeStageComponent's value into the same entity's GameStageComponent.
class GameStageSystem final : public ReactiveSystem<ChangeStageComponent> {
protected:
    Filter& ReactiveFilter() override { return *_changeStage; }
    void Execute(Entity entity) override;

private:
    EcsFilter<Inc<ChangeStageComponent>> _changeStage{this};
};

/// Destroys entities marked with IsDestroyedComponent; keeps the trigger, since the entity is gone.
class CleanUpSystem final : public ReactiveSystem<IsDestroyedComponent> {
protected:
    Filter& ReactiveFilter() override { return *_destroyed; }
    bool DeleteEvent() const override { return false; }
    void Execute(Entity entity) override { entity.Destroy(); }

private:
    EcsFilter<Inc<IsDestroyedComponent>> _destroyed{this};
};

}  // namespace sixages::game
