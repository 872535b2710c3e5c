#pragma once
/// NamedLookup: the lookup by name shared by the assets whose entries carry a `Name`.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sixages::game {

/// The `value` of the first entry whose Name equals `key` (exact, case-sensitive); otherwise throws
/// std::runtime_error whose message is `message` followed directly by the key.
template <class Entry, class Value>
const Value& FindByName(const std::vector<Entry>& entries, Value Entry::*value, std::string_view key,
                        std::string_view message) {
    const auto entry = std::ranges::find(entries, key, &Entry::Name);
    if (entry == entries.end()) {
        throw std::runtime_error(std::string(message).append(key));
    }
    return (*entry).*value;
}

}  // namespace sixages::game
