#pragma once
/// NavMeshSurface: builds the navigation mesh from the geometry under its scene object and makes it live
/// while enabled.

#include <memory>

#include "engine/nav/NavSettings.h"
#include "engine/scene/Behaviour.h"

namespace sixages {

/// What one BuildNavMesh did.
struct NavBuildStats {
    /// Tiles that some collected geometry overlaps.
    int tiles = 0;
    /// Tiles built because their content was never seen (or no longer kept).
    int tilesBuilt = 0;
    /// Tiles taken from the cache.
    int tilesReused = 0;
};

/// Collects, at each build, the INavGeometrySource components on its active descendants (itself
/// included) that its settings select, and builds a tiled mesh aligned with the tile grid. Each tile's
/// build is kept by its content (its geometry plus the build border, in tile-local space), so a rebuild
/// builds only tiles whose content is new; the result equals a build from scratch.
class NavMeshSurface final : public Behaviour {
public:
    NavMeshSurface();
    ~NavMeshSurface() override;

    /// Build settings; the defaults of NavSettings until set.
    const NavSettings& Settings() const { return settings_; }
    /// Replaces the settings and forgets the kept tiles; the mesh changes at the next build.
    /// std::invalid_argument (NavSettings::Validate) when a setting breaks its limit.
    void SetSettings(const NavSettings& settings);

    /// Threads a build may use for the tiles it has to build, the calling one among them; 0, the default,
    /// means one per hardware thread. std::invalid_argument when negative. [Limit: >= 0]
    void SetBuildThreads(int threads);

    /// Rebuilds the mesh from the geometry as it is now, synchronously: when it returns, queries and
    /// agents see the new mesh (if the surface is enabled) and agents have been put back onto it. Tiles
    /// whose content is new are built side by side on worker threads; the result does not depend on how
    /// many.
    NavBuildStats BuildNavMesh();
    /// What the last BuildNavMesh did; all zero before the first.
    const NavBuildStats& LastBuildStats() const { return lastStats_; }
    /// Forgets the kept tiles, so the next build starts from scratch.
    void ClearTileCache();
    /// Whether a mesh has been built (it is live while the surface is enabled).
    bool HasNavMesh() const;

private:
    struct Built;

    void OnEnable() override;
    void OnDisable() override;

    NavSettings settings_;
    int buildThreads_ = 0;
    NavBuildStats lastStats_;
    std::unique_ptr<Built> built_;
};

}  // namespace sixages
