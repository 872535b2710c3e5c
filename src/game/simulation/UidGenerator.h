#pragma once
/// UidGenerator: the process-wide source of entity uids, reset at every scene load.

#include <cstdint>
#include <unordered_set>

#include "game/simulation/Uid.h"

namespace sixages::game {

/// Hands out uids 0, 1, 2, ... skipping those in use; wraps from 2147483647 to 0. Main thread only.
class UidGenerator {
public:
    /// The next uid not in use; it is marked in use.
    static Uid Next();
    /// The raw counter step: wraps at 2147483647, then returns the counter and increments it.
    static std::int32_t NextUid();
    /// Marks a uid as in use.
    static void Reserve(Uid uid);
    /// Marks a uid as free.
    static void Remove(Uid uid);
    /// Counter back to 0, nothing in use.
    static void Clear();

private:
    static std::unordered_set<Uid> HashSet;
    static std::int32_t _current;
};

}  // namespace sixages::game
