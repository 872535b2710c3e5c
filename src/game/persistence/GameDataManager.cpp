/*
 * Clears stored progress by forwarding to two data services, each of which holds its own data;
 * there is no state here beyond the two pointers.
 */
#include "game/persistence/GameDataManager.h"

namespace sixages::game {

GameDataManager::GameDataManager(
    std::shared_ptr<IGameStateService<GameState>> gameState,
    std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> commonPlayerDataService)
    : _gameState(std::move(gameState)), _commonPlayerDataService(std::move(commonPlayerDataService)) {}

bool GameDataManager::NewGame() const {
    return _gameState->GetData()->IsNewGame();
}

void GameDataManager::RemoveAllData() {
    _gameState->Remove();
    _commonPlayerDataService->Remove();
}

void GameDataManager::RemoveNonCollectableData() {
    _commonPlayerDataService->Remove();
    _gameState->Remove();
}

void GameDataManager::RemoveLiveGameState() {
    // Only the list in the shared state object is replaced, so its other members, such as Player,
    // go to Save unchanged.
    _gameState->GetData()->SaveState = GameState::Empty().SaveState;
    _gameState->Save();
}

}  // namespace sixages::game
