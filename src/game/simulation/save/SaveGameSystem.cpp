// The list is built whole and only then swapped into the cached state: the previous list may still be
// read by the background thread serialising the previous save.
#include "game/simulation/save/SaveGameSystem.h"

#include <vector>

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
    _gameState->Save();
}

}  // namespace sixages::game
