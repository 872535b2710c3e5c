#pragma once
/// SaveGameSystem: on a save request, records every persistent entity and hands the state to storage.

#include <memory>
#include <optional>

#include "engine/di/Deps.h"
#include "game/simulation/ReactiveSystem.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/TileComponents.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/simulation/components/UIdComponent.h"
#include "game/simulation/save/DataServices.h"
#include "game/simulation/save/GameState.h"

namespace sixages::game {

/// Reactive on SaveGameEventComponent: builds a new record list from the UIdComponent Filter, in Filter
/// order, puts it into the cached state with the player's place (none while the player has no placeable
/// view) and asks the service to save. Two requests in one run save twice.
class SaveGameSystem final : public ReactiveSystem<SaveGameEventComponent> {
public:
    using Dependencies = di::Deps<IGameStateService<GameState>>;
    explicit SaveGameSystem(std::shared_ptr<IGameStateService<GameState>> gameState);

protected:
    Filter& ReactiveFilter() override { return *_saveRequests; }
    void Execute(Entity entity) override;

private:
    /// Where the first linked player stands, on the laid-out tile nearest to it; none without one.
    std::optional<PlayerPlace> PlayerPlaceNow();

    std::shared_ptr<IGameStateService<GameState>> _gameState;
    EcsFilter<Inc<UIdComponent>> _entities{this};
    EcsFilter<Inc<SaveGameEventComponent>> _saveRequests{this};
    EcsFilter<Inc<PlayerComponent, LinkComponent>> _players{this};
    EcsFilter<Inc<TileComponent, TileCoordinateComponent, LinkComponent>> _tiles{this};
};

}  // namespace sixages::game
