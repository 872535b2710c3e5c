// A build gathers the selected sources' triangles, splits them into tile contents, takes each tile from the
// cache or builds it, and swaps the new mesh in for the old one in a single step, so agents are placed
// again once per build. Tile builds are independent (each reads only its own content), so the missing ones
// are built side by side on worker threads, each distinct content once; the build still returns only with
// the whole mesh in place, and the cache is touched on this thread alone. The cache belongs to the surface
// because its entries are only valid for the settings they were built with.
// The serial part overlaps the builds: the workers are woken before the geometry is read, and each tile
// the cache lacks is handed to them as soon as its content is made, the tiles new since the last build
// first; meanwhile this thread makes the other contents. Only the mesh's assembly (Detour links each tile
// to its neighbours, in tile order, so equal builds stay equal) follows the last build.
#include "engine/nav/NavMeshSurface.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/FrameProfile.h"
#include "engine/nav/INavGeometrySource.h"
#include "engine/nav/internal/NavMeshData.h"
#include "engine/nav/internal/NavWorldImpl.h"
#include "engine/nav/internal/ParallelJobs.h"
#include "engine/nav/internal/TileCache.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace sixages {

struct NavMeshSurface::Built {
    explicit Built(const NavSettings& settings) : cache(settings.tileCacheCapacity) {}

    nav::TileCache cache;
    std::unique_ptr<nav::NavMeshData> mesh;
    std::vector<nav::TileCoord> lastTiles;  // the tiles of the last build, in tile order
};

namespace {

// Whether `object` is `root` or below it with every object between them active; whether `root` is active
// in the hierarchy is the caller's to check.
bool ActiveBelow(const SceneObject& object, const SceneObject& root) {
    for (const Transform* at = &object.GetTransform(); at != nullptr; at = at->Parent()) {
        const SceneObject& here = at->GetSceneObject();
        if (&here == &root) {
            return true;
        }
        if (!here.ActiveSelf()) {
            return false;
        }
    }
    return false;
}

bool Selected(const INavGeometrySource& source, const SceneObject& root, const NavSettings& settings) {
    const auto* component = dynamic_cast<const Component*>(&source);
    if (component == nullptr || !ActiveBelow(component->GetSceneObject(), root)) {
        return false;
    }
    const int layer = component->GetSceneObject().Layer();
    return (settings.collectLayers & (1u << layer)) != 0 || (settings.collectMarked && source.NavMarked());
}

// Adds the source's triangles, checked, to `out`; `verts` and `indices` are scratch kept between sources.
void Append(nav::WorldTriangles& out, const INavGeometrySource& source, std::vector<Vector3>& verts,
            std::vector<int>& indices) {
    verts.clear();
    indices.clear();
    source.AppendTriangles(verts, indices);
    if (indices.size() % 3 != 0) {
        throw std::invalid_argument(
            "A navigation geometry source gave an index count that is not a multiple of 3");
    }
    for (const int index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= verts.size()) {
            throw std::invalid_argument("A navigation geometry source gave an index outside its vertices");
        }
    }
    const int base = static_cast<int>(out.verts.size());
    out.verts.insert(out.verts.end(), verts.begin(), verts.end());
    for (const int index : indices) {
        out.indices.push_back(base + index);
    }
    out.areas.insert(out.areas.end(), indices.size() / 3, source.Area());
}

using BlobPtr = std::shared_ptr<const nav::TileBlob>;
constexpr std::size_t kCached = static_cast<std::size_t>(-1);

// Where each tile's data comes from, filled in tile by tile as the split makes the contents: the cache,
// or the build of the first tile of this build with equal content, which is itself for each build job.
struct TilePlan {
    void Resize(std::size_t tiles) {
        contents.resize(tiles);
        blobs.resize(tiles);
        from.assign(tiles, kCached);
        builds.resize(tiles);
    }
    // Takes tile t's content; true when the tile has become the next build job.
    bool Take(std::size_t t, nav::TileContent content, nav::TileCache& cache) {
        contents[t] = std::move(content);
        blobs[t] = cache.Find(contents[t]);
        if (blobs[t]) {
            return false;
        }
        for (std::size_t job = 0; job < jobs; ++job) {
            if (contents[builds[job]] == contents[t]) {
                from[t] = builds[job];
                return false;
            }
        }
        from[t] = t;
        builds[jobs++] = t;
        return true;
    }

    std::vector<nav::TileContent> contents;  // per tile
    std::vector<BlobPtr> blobs;              // per tile
    std::vector<std::size_t> from;           // per tile: the tile whose build gives its data, or kCached
    std::vector<std::size_t> builds;         // per build job: its tile
    std::size_t jobs = 0;
};

// The tiles' indices, those the last build did not have first: a step's new ground is what needs
// building, so its builds start while the contents of the rest are still being made.
std::vector<std::size_t> NewTilesFirst(const std::vector<nav::TileCoord>& tiles,
                                       const std::vector<nav::TileCoord>& last) {
    std::vector<std::size_t> order(tiles.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_partition(order.begin(), order.end(), [&](std::size_t t) {
        return !std::binary_search(last.begin(), last.end(), tiles[t]);
    });
    return order;
}

nav::WorldTriangles Gather(const SceneObject& root, const NavSettings& settings) {
    nav::WorldTriangles triangles;
    if (!root.ActiveInHierarchy()) {
        return triangles;
    }
    std::vector<Vector3> verts;
    std::vector<int> indices;
    for (const INavGeometrySource* source : INavGeometrySource::All()) {
        if (Selected(*source, root, settings)) {
            Append(triangles, *source, verts, indices);
        }
    }
    return triangles;
}

}  // namespace

NavMeshSurface::NavMeshSurface() : built_(std::make_unique<Built>(settings_)) {}

NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::SetSettings(const NavSettings& settings) {
    settings.Validate();
    settings_ = settings;
    built_->cache = nav::TileCache(settings.tileCacheCapacity);
}

void NavMeshSurface::SetBuildThreads(int threads) {
    if (threads < 0) {
        throw std::invalid_argument("A navigation build needs a thread count of 0 or more");
    }
    buildThreads_ = threads;
}

NavBuildStats NavMeshSurface::BuildNavMesh() {
    const ProfileScope scope("nav build");
    const nav::TileGrid grid(settings_);
    const std::size_t threads =
        buildThreads_ > 0 ? static_cast<std::size_t>(buildThreads_) : nav::HardwareThreads();
    TilePlan plan;  // outlives the stream, whose jobs read it
    nav::JobStream builds(threads, [&](std::size_t job) {
        const std::size_t t = plan.builds[job];
        plan.blobs[t] =
            std::make_shared<const nav::TileBlob>(nav::BuildTile(plan.contents[t], grid, settings_));
    });
    const nav::WorldTriangles triangles = Gather(GetSceneObject(), settings_);
    const nav::TileSplit split(triangles, grid);
    const std::vector<nav::TileCoord>& coords = split.Tiles();
    plan.Resize(coords.size());
    for (const std::size_t t : NewTilesFirst(coords, built_->lastTiles)) {
        if (plan.Take(t, split.Content(t), built_->cache)) {
            builds.Add();
        }
    }
    builds.Finish();
    NavBuildStats stats;
    std::vector<nav::PlacedTile> tiles;
    tiles.reserve(coords.size());
    for (std::size_t t = 0; t < coords.size(); ++t) {
        const bool builtHere = plan.from[t] == t;
        if (builtHere) {
            built_->cache.Insert(plan.contents[t], plan.blobs[t]);
        } else if (plan.from[t] != kCached) {
            plan.blobs[t] = plan.blobs[plan.from[t]];
        }
        ++(builtHere ? stats.tilesBuilt : stats.tilesReused);
        tiles.push_back({coords[t], plan.blobs[t]});
    }
    stats.tiles = static_cast<int>(tiles.size());
    auto mesh = std::make_unique<nav::NavMeshData>(tiles, settings_);
    if (IsActiveAndEnabled()) {
        NavWorld::MainImpl().AddMesh(*mesh, built_->mesh.get());
    }
    built_->mesh = std::move(mesh);
    built_->lastTiles = coords;
    lastStats_ = stats;
    return stats;
}

void NavMeshSurface::ClearTileCache() {
    built_->cache.Clear();
}

bool NavMeshSurface::HasNavMesh() const {
    return built_->mesh != nullptr;
}

void NavMeshSurface::OnEnable() {
    if (built_->mesh) {
        NavWorld::MainImpl().AddMesh(*built_->mesh);
    }
}

void NavMeshSurface::OnDisable() {
    if (built_->mesh) {
        NavWorld::MainImpl().RemoveMesh(*built_->mesh);
    }
}

}  // namespace sixages
