#pragma once
/// GameStateService: the saved game, read once when the project context starts and cached for every
/// start of the game scene.

#include <memory>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "game/persistence/IDao.h"
#include "game/simulation/save/DataServices.h"
#include "game/simulation/save/GameState.h"

namespace sixages::game {

/// Caches the stored GameState; until Initialize, and whenever nothing readable is stored, the cache is an
/// empty state (a new game). Main thread only.
class GameStateService final : public IGameStateService<GameState>, public IInitializable {
public:
    using Dependencies = di::Deps<IDao<GameState>>;
    explicit GameStateService(std::shared_ptr<IDao<GameState>> dao);

    /// Loads the stored state into the cache.
    void Initialize() override;
    std::shared_ptr<GameState> GetData() override { return _cachedData; }
    /// A new empty state in the cache; the stored files are deleted.
    void Remove() override;
    /// Hands the cached state to the store, which writes it in the background.
    void Save() override;
    void SetAside(std::string_view reason) override;
    Subject<std::string>& Written() override { return *_written; }

private:
    std::shared_ptr<IDao<GameState>> _dao;
    std::shared_ptr<GameState> _cachedData;
    std::shared_ptr<Subject<std::string>> _written = std::make_shared<Subject<std::string>>();
};

}  // namespace sixages::game
