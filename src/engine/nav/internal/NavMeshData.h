#pragma once
/// NavMeshData: a built navigation mesh, the Detour tiles of one build placed at their cells, with the
/// settings it was built with.

#include <memory>
#include <vector>

#include "engine/nav/NavSettings.h"
#include "engine/nav/internal/TileBuilder.h"
#include "engine/nav/internal/TileContent.h"

class dtNavMesh;

namespace sixages::nav {

/// A tile of a build: its cell and its data in tile-local space (empty data gives no polygons).
struct PlacedTile {
    TileCoord coord;
    std::shared_ptr<const TileBlob> blob;
};

/// Owns the Detour mesh. Not copyable.
class NavMeshData {
public:
    /// Places every tile (moved from tile-local space to its cell) into a new mesh; throws
    /// std::runtime_error when Detour refuses one.
    NavMeshData(const std::vector<PlacedTile>& tiles, const NavSettings& settings);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    /// The mesh queries and the crowd run on.
    dtNavMesh& Mesh() const { return *mesh_; }
    /// The settings it was built with.
    const NavSettings& Settings() const { return settings_; }

private:
    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const;
    };

    std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
    NavSettings settings_;
};

}  // namespace sixages::nav
