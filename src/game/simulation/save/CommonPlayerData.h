#pragma once
/// CommonPlayerData: the player's progress that carries over between runs of the game.

#include <cstdint>
#include <vector>

namespace sixages::game {

/// Plain record; every field is stored.
struct CommonPlayerData {
    /// Current evolution level. [Limit: 0..5]
    std::int32_t CurrentLevel = 0;
    /// Resources collected in the current level.
    std::int32_t ResourceAmount = 0;
    /// Enemies knocked out in the current level.
    std::int32_t KillsAmount = 0;
    /// Stored; nothing reads or writes it.
    bool HasCactus = false;
    /// Cleared when the first-start pop-up is confirmed.
    bool FirstStart = true;
    /// Stored; nothing reads or writes it.
    std::vector<std::int64_t> Tasks;

    /// Field-wise equality.
    friend bool operator==(const CommonPlayerData&, const CommonPlayerData&) = default;
};

}  // namespace sixages::game
