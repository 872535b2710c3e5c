/*
 * Looks up and erases values in an ordered map; a missing key is no error.
 */
#include "game/persistence/InMemoryPlayerPrefsManager.h"

namespace sixages::game {

void InMemoryPlayerPrefsManager::DeleteKey(std::string_view key) {
    // Erasing by iterator lets the string_view key be used without building a std::string.
    if (const auto found = _values.find(key); found != _values.end()) {
        _values.erase(found);
    }
}

std::any InMemoryPlayerPrefsManager::GetBoxed(std::string_view key, const std::type_info&) {
    const auto found = _values.find(key);
    return found == _values.end() ? std::any() : found->second;
}

}  // namespace sixages::game
