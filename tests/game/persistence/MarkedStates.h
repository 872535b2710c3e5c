#pragma once
/// Saved states that tell which save a file holds, and the threaded store as the game makes it; shared by
/// the tests and the crash test's child process.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/persistence/GameStateJson.h"
#include "game/persistence/SeparateThreadExecutor.h"
#include "game/persistence/ThreadedLocalStorageDao.h"

namespace sixages::game {

/// The real executors, as the project context binds them.
inline std::shared_ptr<ThreadedLocalStorageDao<GameState>> RealStore(
    const std::string& filename = "gameState") {
    return std::make_shared<ThreadedLocalStorageDao<GameState>>(
        std::make_shared<DefaultSeparateThreadExecutor<std::string>>(),
        std::make_shared<DefaultSeparateThreadExecutor<std::shared_ptr<DataPool>>>(),
        std::make_shared<DefaultSeparateThreadExecutor<>>(), filename);
}

/// A state of `count` timer records whose clocks all read `marker` seconds; its text is about 40 bytes per
/// record, so a marker tells which save a file holds and the count sets its length.
inline GameState MarkedState(int marker, int count = 1) {
    std::vector<SaveState> records(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        records[static_cast<std::size_t>(i)].Timer = Timer(0, marker, 0);
        records[static_cast<std::size_t>(i)].Uid = Uid(i);
    }
    return GameState{std::make_shared<const std::vector<SaveState>>(std::move(records))};
}

/// The marker of a state made by MarkedState; -1 for null, -2 for a state that is not such a state.
inline int MarkerOf(const std::shared_ptr<GameState>& state) {
    if (state == nullptr) {
        return -1;
    }
    if (state->IsNewGame() || !state->SaveState->front().Timer) {
        return -2;
    }
    const int marker = state->SaveState->front().Timer->Seconds;
    for (const SaveState& record : *state->SaveState) {
        if (!record.Timer || record.Timer->Seconds != marker) {
            return -2;
        }
    }
    return marker;
}

/// How many records the crash tests save with `marker`: sizes that go up and down between 1 and about
/// 3000 records (up to 120 kB), so that a leftover ".new" file is often longer than the next text.
inline int CrashRecordCount(int marker) {
    return 1 + marker * 7919 % 3000;
}

}  // namespace sixages::game
