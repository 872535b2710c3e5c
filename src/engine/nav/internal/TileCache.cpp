// Eviction scans for the oldest entry: the cache holds a few hundred tiles and inserts happen only when a
// tile is built, which costs milliseconds, so a linear scan is noise beside it.
#include "engine/nav/internal/TileCache.h"

#include <algorithm>
#include <utility>

namespace sixages::nav {

std::shared_ptr<const TileBlob> TileCache::Find(const TileContent& content) {
    const auto found = entries_.find(content);
    if (found == entries_.end()) {
        return nullptr;
    }
    found->second.lastUse = ++clock_;
    return found->second.blob;
}

void TileCache::Insert(const TileContent& content, std::shared_ptr<const TileBlob> blob) {
    if (capacity_ == 0) {
        return;
    }
    if (static_cast<int>(entries_.size()) >= capacity_ && !entries_.contains(content)) {
        const auto oldest = std::min_element(
            entries_.begin(), entries_.end(),
            [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
        entries_.erase(oldest);
    }
    entries_[content] = Entry{std::move(blob), ++clock_};
}

}  // namespace sixages::nav
