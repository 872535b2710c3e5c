// A build gathers the selected sources' triangles, splits them into tile contents, takes each tile from the
// cache or builds it, and swaps the new mesh in for the old one in a single step, so agents are placed
// again once per build. Tile builds are independent (each reads only its own content), so the missing ones
// are built side by side on worker threads, each distinct content once; the build still returns only with
// the whole mesh in place, and the cache is touched on this thread alone. The cache belongs to the surface
// because its entries are only valid for the settings they were built with.
#include "engine/nav/NavMeshSurface.h"

#include <algorithm>
#include <memory>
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

namespace sixages {

struct NavMeshSurface::Built {
    explicit Built(const NavSettings& settings) : cache(settings.tileCacheCapacity) {}

    nav::TileCache cache;
    std::unique_ptr<nav::NavMeshData> mesh;
};

namespace {

bool Selected(const INavGeometrySource& source, const NavSettings& settings) {
    const auto* component = dynamic_cast<const Component*>(&source);
    if (component == nullptr) {
        return false;
    }
    const int layer = component->GetSceneObject().Layer();
    return (settings.collectLayers & (1u << layer)) != 0 || (settings.collectMarked && source.NavMarked());
}

void Append(nav::WorldTriangles& out, const INavGeometrySource& source) {
    std::vector<Vector3> verts;
    std::vector<int> indices;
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

using TileContents = std::vector<std::pair<nav::TileCoord, nav::TileContent>>;
using BlobPtr = std::shared_ptr<const nav::TileBlob>;
constexpr std::size_t kNotBuilt = static_cast<std::size_t>(-1);

// Where each tile's data comes from: the cache, or one of the builds, one per content the cache lacks.
struct TilePlan {
    std::vector<BlobPtr> cached;       // per tile; null when built
    std::vector<std::size_t> builds;   // the first tile of each content to build
    std::vector<std::size_t> buildOf;  // per tile: index into builds, or kNotBuilt
};

TilePlan PlanTiles(const TileContents& contents, nav::TileCache& cache) {
    TilePlan plan{
        std::vector<BlobPtr>(contents.size()), {}, std::vector<std::size_t>(contents.size(), kNotBuilt)};
    for (std::size_t t = 0; t < contents.size(); ++t) {
        plan.cached[t] = cache.Find(contents[t].second);
        if (plan.cached[t]) {
            continue;
        }
        const auto same = std::find_if(plan.builds.begin(), plan.builds.end(), [&](std::size_t b) {
            return contents[b].second == contents[t].second;
        });
        plan.buildOf[t] = static_cast<std::size_t>(same - plan.builds.begin());
        if (same == plan.builds.end()) {
            plan.builds.push_back(t);
        }
    }
    return plan;
}

nav::WorldTriangles Gather(const SceneObject& root, const NavSettings& settings) {
    nav::WorldTriangles triangles;
    for (const INavGeometrySource* source : root.GetComponentsInChildren<INavGeometrySource>()) {
        if (Selected(*source, settings)) {
            Append(triangles, *source);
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
    const TileContents contents = nav::SplitIntoTiles(Gather(GetSceneObject(), settings_), grid);
    const TilePlan plan = PlanTiles(contents, built_->cache);
    std::vector<BlobPtr> fresh(plan.builds.size());
    nav::RunParallel(fresh.size(), threads, [&](std::size_t b) {
        fresh[b] = std::make_shared<const nav::TileBlob>(
            nav::BuildTile(contents[plan.builds[b]].second, grid, settings_));
    });
    NavBuildStats stats;
    std::vector<nav::PlacedTile> tiles;
    for (std::size_t t = 0; t < contents.size(); ++t) {
        const std::size_t b = plan.buildOf[t];
        const bool builtHere = b != kNotBuilt && plan.builds[b] == t;
        BlobPtr blob = b == kNotBuilt ? plan.cached[t] : fresh[b];
        if (builtHere) {
            built_->cache.Insert(contents[t].second, blob);
        }
        ++(builtHere ? stats.tilesBuilt : stats.tilesReused);
        tiles.push_back({contents[t].first, std::move(blob)});
    }
    stats.tiles = static_cast<int>(tiles.size());
    auto mesh = std::make_unique<nav::NavMeshData>(tiles, settings_);
    if (IsActiveAndEnabled()) {
        NavWorld::MainImpl().AddMesh(*mesh, built_->mesh.get());
    }
    built_->mesh = std::move(mesh);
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
