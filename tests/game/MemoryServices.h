#pragma once
/// In-memory stand-ins for the project's saved-game and player-progress services, for tests that start a
/// game without files: every start is a new game.

#include <memory>
#include <string_view>
#include <utility>

#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"
#include "game/simulation/save/GameState.h"

namespace sixages::game {

/// The saved game, held in memory; Save keeps nothing.
class MemoryGameState final : public IGameStateService<GameState> {
public:
    std::shared_ptr<GameState> GetData() override { return state_; }
    void Remove() override { *state_ = GameState::Empty(); }
    void Save() override {}
    void SetAside(std::string_view) override { *state_ = GameState::Empty(); }
    Subject<std::string>& Written() override { return written_; }

private:
    Subject<std::string> written_;
    std::shared_ptr<GameState> state_ = std::make_shared<GameState>(GameState::Empty());
};

/// The player progress, held in memory.
class MemoryPlayerData final : public ICommonPlayerDataService<CommonPlayerData> {
public:
    std::shared_ptr<CommonPlayerData> GetData() override { return data_; }
    void Save(std::shared_ptr<CommonPlayerData> value) override { data_ = std::move(value); }
    void Remove() override { data_ = std::make_shared<CommonPlayerData>(); }

private:
    std::shared_ptr<CommonPlayerData> data_ = std::make_shared<CommonPlayerData>();
};

}  // namespace sixages::game
