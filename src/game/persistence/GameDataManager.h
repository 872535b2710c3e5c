#pragma once
/// GameDataManager: clearing the saved game and the player's progress, together or apart.

#include <memory>

#include "engine/di/Deps.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"
#include "game/simulation/save/GameState.h"

namespace sixages::game {

/// What a "new game" choice needs to know and do with the stored data. Nothing in the game uses it yet.
class IGameDataManager {
public:
    virtual ~IGameDataManager() = default;
    /// True when the saved game holds no records, so the next game scene starts a new game.
    virtual bool NewGame() const = 0;
    /// Removes the saved game, then the player's progress.
    virtual void RemoveAllData() = 0;
    /// Kept for the collectables' data, which the game does not store: does nothing.
    virtual void RemoveCollectableData() = 0;
    /// Removes the player's progress, then the saved game.
    virtual void RemoveNonCollectableData() = 0;
    /// Empties the saved game's record list and saves it.
    virtual void RemoveLiveGameState() = 0;
};

/// IGameDataManager over the two data services.
class GameDataManager final : public IGameDataManager {
public:
    using Dependencies = di::Deps<IGameStateService<GameState>, ICommonPlayerDataService<CommonPlayerData>>;
    GameDataManager(std::shared_ptr<IGameStateService<GameState>> gameState,
                    std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> commonPlayerDataService);

    bool NewGame() const override;
    void RemoveAllData() override;
    void RemoveCollectableData() override {}
    void RemoveNonCollectableData() override;
    void RemoveLiveGameState() override;

private:
    std::shared_ptr<IGameStateService<GameState>> _gameState;
    std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> _commonPlayerDataService;
};

}  // namespace sixages::game
