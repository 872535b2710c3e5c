/*
 * Issues uids from one shared counter, checked against the set of those in use.
 */
#include "game/simulation/UidGenerator.h"

namespace sixages::game {

std::unordered_set<Uid> UidGenerator::HashSet;
std::int32_t UidGenerator::_current = 0;

std::int32_t UidGenerator::NextUid() {
    // Resetting before the increment avoids signed overflow; 2147483647 itself is never handed
    // out.
    if (_current == 2147483647) {
        _current = 0;
    }
    return _current++;
}

Uid UidGenerator::Next() {
    Uid uid(NextUid());
    while (HashSet.contains(uid)) {
        uid = Uid(NextUid());
    }
    HashSet.insert(uid);
    return uid;
}

// The counter stays put; Next steps over the uid on reaching it.
void UidGenerator::Reserve(Uid uid) { HashSet.insert(uid); }

void UidGenerator::Remove(Uid uid) { HashSet.erase(uid); }

void UidGenerator::Clear() {
    _current = 0;
    HashSet.clear();
}

}  // namespace sixages::game
