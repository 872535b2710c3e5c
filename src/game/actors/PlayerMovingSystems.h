#pragma once
/// The player's walking: moving and turning it by the run's movement request, and stopping its run
/// animation on a release.

#include <memory>

#include "engine/core/Vector2.h"
#include "engine/di/Deps.h"
#include "game/simulation/ReactiveSystem.h"
#include "game/simulation/components/InputComponents.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/TriggerComponents.h"

namespace sixages::game {

class IGameConfig;

/// For each RemapPointComponent: remembers a non-zero Input as the walking direction and sets the
/// player's "Moving"; then, unless the stage is Stop (which forgets the direction and clears "Moving"),
/// moves the player's root movingSpeed x frame time along the direction, screen right as world +X and
/// screen up as world +Z whatever the camera does, and turns its model to face that way at once. A held
/// finger sends zero inputs, so the player walks on in the last direction. Nothing happens while no
/// linked player exists.
class PlayerMovingSystem final : public ReactiveSystem<RemapPointComponent> {
public:
    using Dependencies = di::Deps<IGameConfig>;

    /// Reads movingSpeed from `gameConfig` at every step.
    explicit PlayerMovingSystem(std::shared_ptr<IGameConfig> gameConfig);

protected:
    Filter& ReactiveFilter() override { return *_requests; }
    void Execute(Entity entity) override;

private:
    std::shared_ptr<IGameConfig> _gameConfig;
    EcsWorld _world{this};
    EcsFilter<Inc<RemapPointComponent>> _requests{this};
    EcsFilter<Inc<PlayerComponent, LinkComponent>> _players{this};
    // The last non-zero movement input. [Units: screen pixels]
    Vector2 lastPosition;
};

/// For each PointerUpComponent: clears the player's "Moving". Nothing happens while no linked player
/// exists.
class PlayerMovingStopSystem final : public ReactiveSystem<PointerUpComponent> {
protected:
    Filter& ReactiveFilter() override { return *_releases; }
    void Execute(Entity entity) override;

private:
    EcsFilter<Inc<PointerUpComponent>> _releases{this};
    EcsFilter<Inc<PlayerComponent, LinkComponent>> _players{this};
};

}  // namespace sixages::game
