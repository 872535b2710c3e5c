// The list is built whole and only then swapped into the cached state: the previous list may still be
// read by the background thread serialising the previous save (which works on its own copy of the state,
// so the player's place can be set in place).
// The player's tile is the laid-out tile nearest to it rather than the grid's centre: the centre follows
// the last tile trigger the player entered, and it is the tile under the player that a restore must lay.
#include "game/simulation/save/SaveGameSystem.h"

#include <limits>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/simulation/IPlaceable.h"

namespace sixages::game {

SaveGameSystem::SaveGameSystem(std::shared_ptr<IGameStateService<GameState>> gameState)
    : _gameState(std::move(gameState)) {}

void SaveGameSystem::Execute(Entity) {
    const std::shared_ptr<GameState> state = _gameState->GetData();
    std::vector<SaveState> records;
    records.reserve(static_cast<std::size_t>(_entities->GetEntitiesCount()));
    for (std::int32_t i = 0; i < _entities->GetEntitiesCount(); ++i) {
        records.emplace_back().WriteState(_entities->GetEntity(i));
    }
    state->SaveState = std::make_shared<const std::vector<SaveState>>(std::move(records));
    state->Player = PlayerPlaceNow();
    _gameState->Save();
}

std::optional<PlayerPlace> SaveGameSystem::PlayerPlaceNow() {
    const auto* player =
        _players->IsEmpty()
            ? nullptr
            : dynamic_cast<const IPlaceable*>(_players->GetEntity(0).Get<LinkComponent>().View.Get());
    if (player == nullptr) {
        return std::nullopt;
    }
    PlayerPlace place;
    place.Position = player->StandingPosition();
    place.Facing = player->Facing();
    float nearest = std::numeric_limits<float>::infinity();
    for (Entity tile : _tiles->Each()) {
        const ILinkable* view = tile.Get<LinkComponent>().View.Get();
        const TileCoordinateComponent cell = tile.Get<TileCoordinateComponent>();
        if (view == nullptr || cell == kPooledCoordinate) {
            continue;
        }
        Vector3 offset = view->GetTransform().Position() - place.Position;
        offset.y = 0.0f;
        if (offset.SqrMagnitude() < nearest) {
            nearest = offset.SqrMagnitude();
            place.Tile = cell;
        }
    }
    return place;
}

}  // namespace sixages::game
