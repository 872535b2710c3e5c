#pragma once
/// TileCache: built tiles kept by their content, so that a rebuild builds only content it has never seen.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/nav/internal/TileBuilder.h"
#include "engine/nav/internal/TileContent.h"

namespace sixages::nav {

/// Tile data by content, holding at most `capacity` entries; the least recently used entry goes first.
class TileCache {
public:
    explicit TileCache(int capacity) : capacity_(capacity) {}

    /// The tile built from `content`, or null when it is not kept.
    std::shared_ptr<const TileBlob> Find(const TileContent& content);
    /// Keeps `blob` as the tile built from `content`.
    void Insert(const TileContent& content, std::shared_ptr<const TileBlob> blob);
    /// Forgets every tile.
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        std::shared_ptr<const TileBlob> blob;
        std::uint64_t lastUse = 0;
    };

    int capacity_;
    std::uint64_t clock_ = 0;
    std::unordered_map<TileContent, Entry, TileContentHash> entries_;
};

}  // namespace sixages::nav
