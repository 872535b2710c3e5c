#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "NavTestScene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"

namespace sixages {
namespace {

using test::kTileSize;
using test::NavTestScene;

constexpr float kCell = 0.25f;  // the default cell size
constexpr int kLayerActors = 8;

class NavMeshSurface : public ::testing::Test {
protected:
    NavTestScene world_;
};

struct SampleCase {
    const char* what;
    Vector3 point;
    float maxDistance;
    std::optional<Vector3> expected;  // x and z within a cell; y within a cell height of the ground
};

TEST_F(NavMeshSurface, SamplePositionFindsTheNearestPointWithinTheDistanceAndNothingBeyond) {
    world_.AddObstacleGround();
    world_.surface.BuildNavMesh();
    // The mesh keeps the agent radius (0.5) from the ground's edge at x = 30 and from every obstacle.
    const SampleCase cases[] = {
        {"above open ground", {-12.0f, 1.0f, 8.0f}, 2.0f, Vector3{-12.0f, 0.0f, 8.0f}},
        {"too high above the ground", {-12.0f, 3.0f, 8.0f}, 2.0f, std::nullopt},
        {"beside the ground's edge", {33.0f, 0.0f, 4.0f}, 4.0f, Vector3{29.5f, 0.0f, 4.0f}},
        {"too far beside the edge", {33.0f, 0.0f, 4.0f}, 3.0f, std::nullopt},
        {"inside the wall", {0.2f, 0.5f, 3.0f}, 2.0f, Vector3{1.0f, 0.0f, 3.0f}},
        {"inside a box", {5.0f, 0.5f, 5.8f}, 2.0f, Vector3{5.0f, 0.0f, 6.5f}},
        {"far above, found with a large distance", {-12.0f, 40.0f, 8.0f}, 50.0f, Vector3{-12.0f, 0.0f, 8.0f}},
        {"far off the ground", {100.0f, 0.0f, 0.0f}, 50.0f, std::nullopt},
        {"with a negative distance", {-12.0f, 0.0f, 8.0f}, -1.0f, std::nullopt},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Vector3> found =
            NavMesh::SamplePosition(c.point, c.maxDistance, NavMesh::AllAreas);
        ASSERT_EQ(found.has_value(), c.expected.has_value());
        if (found) {
            EXPECT_NEAR(found->x, c.expected->x, kCell);
            EXPECT_NEAR(found->z, c.expected->z, kCell);
            EXPECT_NEAR(found->y, c.expected->y, 0.25f);
            EXPECT_LE(Vector3::Distance(*found, c.point), c.maxDistance);
        }
    }
}

// Paths run from end to end, straight over open ground and around the wall across x = 0; ends with no mesh
// near them have none.
TEST_F(NavMeshSurface, CalculatePathWalksAroundObstaclesBetweenItsEnds) {
    EXPECT_TRUE(NavMesh::CalculatePath({-10.0f, 0.0f, 2.0f}, {10.0f, 0.0f, 2.0f}).empty()) << "no mesh yet";
    world_.AddObstacleGround();
    world_.surface.BuildNavMesh();
    const auto length = [](const std::vector<Vector3>& path) {
        float sum = 0.0f;
        for (std::size_t i = 1; i < path.size(); ++i) sum += Vector3::Distance(path[i - 1], path[i]);
        return sum;
    };
    const std::vector<Vector3> open = NavMesh::CalculatePath({-20.0f, 0.0f, -20.0f}, {-20.0f, 0.0f, 20.0f});
    ASSERT_EQ(open.size(), 2u);
    EXPECT_NEAR(length(open), 40.0f, 2 * kCell);
    const std::vector<Vector3> around = NavMesh::CalculatePath({-10.0f, 0.0f, 2.0f}, {10.0f, 0.0f, 2.0f});
    ASSERT_GT(around.size(), 2u);
    EXPECT_NEAR(around.front().x, -10.0f, kCell);
    EXPECT_NEAR(around.back().x, 10.0f, kCell);
    EXPECT_GT(length(around), 23.0f) << "round the end of the 16 m wall, not straight through it (20)";
    EXPECT_TRUE(NavMesh::CalculatePath({0.0f, 0.0f, 0.0f}, {200.0f, 0.0f, 0.0f}).empty()) << "no mesh there";
}

TEST_F(NavMeshSurface, SamplePositionSearchesOnlyTheAreasAsked) {
    world_.AddObstacleGround();
    world_.surface.BuildNavMesh();
    const Vector3 point{-12.0f, 1.0f, 8.0f};

    EXPECT_TRUE(NavMesh::SamplePosition(point, 2.0f, 1 << static_cast<int>(NavArea::Walkable)));
    EXPECT_FALSE(NavMesh::SamplePosition(point, 2.0f, 1 << static_cast<int>(NavArea::NotWalkable)));
    EXPECT_FALSE(NavMesh::SamplePosition(point, 2.0f, 0));
}

TEST_F(NavMeshSurface, BuildSeesExactlyTheCurrentGeometry) {
    world_.AddTile(0, 0);
    SceneObject& box = NavTestScene::AddBox(world_.environment, 3.0f, 0.0f, {2.0f, 2.0f, 2.0f});
    const auto sampleAt = [](float x) {
        const auto found = NavMesh::SamplePosition({x, 0.0f, 0.0f}, 0.3f, NavMesh::AllAreas);
        return found.has_value();
    };
    world_.surface.BuildNavMesh();
    ASSERT_FALSE(sampleAt(3.0f));
    ASSERT_TRUE(sampleAt(-3.0f));

    box.GetTransform().SetPosition({-3.0f, 1.0f, 0.0f});
    world_.surface.BuildNavMesh();

    EXPECT_TRUE(sampleAt(3.0f));
    EXPECT_FALSE(sampleAt(-3.0f));
}

// Where a case's box hangs.
enum class Parent { Surface, InactiveGroup, OtherRoot };

struct CollectCase {
    const char* what;
    int layer;
    bool marked;
    bool collectMarked;
    bool active;
    bool blocks;
    Parent parent = Parent::Surface;
};

TEST_F(NavMeshSurface, CollectsActiveSourcesOnItsLayersOrMarked) {
    const CollectCase cases[] = {
        {"on a collected layer", 0, false, true, true, true},
        {"on another layer (an actor)", kLayerActors, false, true, true, false},
        {"marked, on another layer", kLayerActors, true, true, true, true},
        {"marked, when marks are not collected", kLayerActors, true, false, true, false},
        {"inactive", 0, false, true, false, false},
        {"in an inactive group", 0, false, true, true, false, Parent::InactiveGroup},
        {"outside the surface's object", 0, false, true, true, false, Parent::OtherRoot},
    };
    world_.AddTile(0, 0);
    SceneObject& inactiveGroup = world_.environment.CreateChild("Inactive group");
    inactiveGroup.SetActive(false);
    SceneObject& otherRoot = world_.scene.CreateObject("Elsewhere");
    for (const CollectCase& c : cases) {
        SCOPED_TRACE(c.what);
        NavSettings settings;
        settings.collectLayers = 1u << 0;
        settings.collectMarked = c.collectMarked;
        world_.surface.SetSettings(settings);
        SceneObject& parent = c.parent == Parent::InactiveGroup ? inactiveGroup
                              : c.parent == Parent::OtherRoot   ? otherRoot
                                                                : world_.environment;
        SceneObject& box = NavTestScene::AddBox(parent, 3.0f, 0.0f, {2.0f, 2.0f, 2.0f});
        box.SetLayer(c.layer);
        box.GetComponent<NavBox>()->SetNavMarked(c.marked);
        box.SetActive(c.active);

        world_.surface.BuildNavMesh();

        EXPECT_EQ(!NavMesh::SamplePosition({3.0f, 0.0f, 0.0f}, 0.3f, NavMesh::AllAreas), c.blocks);
        DestroyImmediate(box);
    }
}

TEST_F(NavMeshSurface, OnlyWalkableSourcesCarryTheMeshOnTop) {
    world_.AddTile(0, 0);
    SceneObject& platform = NavTestScene::AddBox(world_.environment, 0.0f, 0.0f, {8.0f, 1.0f, 8.0f});
    const Vector3 abovePlatform{0.0f, 1.5f, 0.0f};

    world_.surface.BuildNavMesh();
    const auto onTop = NavMesh::SamplePosition(abovePlatform, 1.0f, NavMesh::AllAreas);
    ASSERT_TRUE(onTop);
    EXPECT_NEAR(onTop->y, 1.0f, 0.25f);

    platform.GetComponent<NavBox>()->SetArea(NavArea::NotWalkable);
    world_.surface.BuildNavMesh();
    EXPECT_FALSE(NavMesh::SamplePosition(abovePlatform, 1.0f, NavMesh::AllAreas));
}

TEST_F(NavMeshSurface, TriangulationCoversTheWalkableGroundFacingUp) {
    EXPECT_TRUE(NavMesh::CalculateTriangulation().indices.empty());
    world_.AddObstacleGround();
    world_.surface.BuildNavMesh();

    const NavMeshTriangulation mesh = NavMesh::CalculateTriangulation();

    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    float area = 0.0f;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vector3 a = mesh.vertices[mesh.indices[i]];
        const Vector3 b = mesh.vertices[mesh.indices[i + 1]];
        const Vector3 c = mesh.vertices[mesh.indices[i + 2]];
        const Vector3 normal = Vector3::Cross(b - a, c - a);
        EXPECT_GE(normal.y, 0.0f);
        area += normal.Magnitude() * 0.5f;
        for (const Vector3 v : {a, b, c}) {
            EXPECT_LE(std::abs(v.x), 30.0f);
            EXPECT_LE(std::abs(v.z), 30.0f);
        }
    }
    // 59 x 59 after keeping the radius from the edges, less the obstacles with their margins.
    EXPECT_GT(area, 3350.0f);
    EXPECT_LT(area, 3481.0f);
}

TEST_F(NavMeshSurface, DisablingTheSurfaceTakesItsMeshAway) {
    world_.AddTile(0, 0);
    world_.surface.BuildNavMesh();
    const Vector3 point{0.0f, 1.0f, 0.0f};
    ASSERT_TRUE(NavMesh::SamplePosition(point, 2.0f, NavMesh::AllAreas));

    world_.surface.SetEnabled(false);
    EXPECT_FALSE(NavMesh::SamplePosition(point, 2.0f, NavMesh::AllAreas));
    EXPECT_TRUE(world_.surface.HasNavMesh());

    world_.surface.SetEnabled(true);
    EXPECT_TRUE(NavMesh::SamplePosition(point, 2.0f, NavMesh::AllAreas));
}

TEST_F(NavMeshSurface, SetSettingsRejectsBrokenLimits) {
    NavSettings settings;
    settings.cellSize = 0.3f;  // 20 / 0.3 is no whole number of cells
    EXPECT_THROW(world_.surface.SetSettings(settings), std::invalid_argument);
    EXPECT_EQ(world_.surface.Settings().cellSize, NavSettings{}.cellSize);
}

// Tiles streamed the way the game streams them: a 3 x 3 block of two tile variants laid as a checkerboard,
// so the block centred two cells further on holds the same contents at other cells.
class StreamedBlock : public ::testing::Test {
protected:
    static void Dress(SceneObject& tile, int variant) {
        if (variant == 0) {
            NavTestScene::AddBox(tile, -5.0f, -4.0f, {2.0f, 2.0f, 2.0f});
            NavTestScene::AddBox(tile, 4.0f, 6.0f, {3.0f, 1.5f, 1.0f}, 30.0f);
            // Reaches into the border of the neighbour on +x.
            NavTestScene::AddBox(tile, 9.2f, 0.0f, {1.5f, 2.0f, 1.5f});
            NavTestScene::AddBox(tile, 0.0f, 2.0f, {1.0f, 2.0f, 6.0f}, 75.0f);
        } else {
            NavTestScene::AddBox(tile, 6.0f, -6.0f, {2.5f, 2.0f, 2.5f}, 15.0f);
            NavTestScene::AddBox(tile, -3.0f, 5.0f, {1.0f, 3.0f, 7.0f});
            // Reaches into the border of the neighbour on -z.
            NavTestScene::AddBox(tile, 0.0f, -9.3f, {4.0f, 1.0f, 1.0f});
            // A ramp, half sunk, so the mesh has heights beyond its polygons' corners.
            NavTestScene::AddPlacedBox(tile, {-6.0f, 0.0f, -3.0f}, {4.0f, 1.0f, 8.0f}, {10.0f, 20.0f, 0.0f});
        }
    }

    void LayBlock(int centerZ) {
        for (SceneObject* tile : tiles_) {
            DestroyImmediate(*tile);
        }
        tiles_.clear();
        for (int x = -1; x <= 1; ++x) {
            for (int z = centerZ - 1; z <= centerZ + 1; ++z) {
                SceneObject& tile = world_.AddTile(x, z);
                Dress(tile, ((x + z) % 2 + 2) % 2);
                tiles_.push_back(&tile);
            }
        }
    }

    // Nearest points on a 1.5-unit grid over the block centred at `centerZ`, from just above the ground.
    static std::vector<std::optional<Vector3>> QueryGrid(int centerZ) {
        std::vector<std::optional<Vector3>> answers;
        for (float x = -31.0f; x <= 31.0f; x += 1.5f) {
            for (float z = -31.0f; z <= 31.0f; z += 1.5f) {
                const Vector3 point{x, 0.5f, z + kTileSize * static_cast<float>(centerZ)};
                answers.push_back(NavMesh::SamplePosition(point, 3.0f, NavMesh::AllAreas));
            }
        }
        return answers;
    }

    // The same vertices in the same order, to the bit.
    static void ExpectSameMesh(const NavMeshTriangulation& a, const NavMeshTriangulation& b) {
        ASSERT_FALSE(b.indices.empty());
        EXPECT_EQ(a.indices, b.indices);
        ASSERT_EQ(a.vertices.size(), b.vertices.size());
        for (std::size_t i = 0; i < b.vertices.size(); ++i) {
            EXPECT_EQ(a.vertices[i].x, b.vertices[i].x) << "vertex " << i;
            EXPECT_EQ(a.vertices[i].y, b.vertices[i].y) << "vertex " << i;
            EXPECT_EQ(a.vertices[i].z, b.vertices[i].z) << "vertex " << i;
        }
    }

    NavTestScene world_;
    std::vector<SceneObject*> tiles_;
};

TEST_F(StreamedBlock, RebuildBuildsOnlyTilesWhoseContentWasNeverSeen) {
    LayBlock(0);
    const NavBuildStats first = world_.surface.BuildNavMesh();
    LayBlock(1);
    const NavBuildStats stepped = world_.surface.BuildNavMesh();
    LayBlock(2);
    const NavBuildStats again = world_.surface.BuildNavMesh();
    LayBlock(1);
    const NavBuildStats back = world_.surface.BuildNavMesh();

    EXPECT_EQ(first.tiles, 36);  // 2 x 2 navigation tiles per ground tile
    EXPECT_EQ(first.tilesBuilt + first.tilesReused, 36);
    EXPECT_GT(stepped.tilesBuilt, 0);  // variants in new neighbourhoods
    EXPECT_EQ(again.tilesBuilt, 0);    // the first block's contents, two cells on
    EXPECT_EQ(again.tilesReused, 36);
    EXPECT_EQ(back.tilesBuilt, 0);
}

TEST_F(StreamedBlock, ChangingGeometryInsideOneTileRebuildsThatTileAlone) {
    LayBlock(0);
    world_.surface.BuildNavMesh();
    // In one navigation tile of the centre ground tile, farther from that tile's edges than the border.
    NavTestScene::AddBox(*tiles_[4], 2.0f, -2.0f, {1.0f, 1.0f, 1.0f});

    const NavBuildStats stats = world_.surface.BuildNavMesh();

    EXPECT_EQ(stats.tilesBuilt, 1);
    EXPECT_EQ(stats.tilesReused, 35);
}

TEST_F(StreamedBlock, ReusedTilesLieWhereTheirGeometryIs) {
    LayBlock(0);
    world_.surface.BuildNavMesh();
    LayBlock(1);
    world_.surface.BuildNavMesh();
    LayBlock(2);
    ASSERT_EQ(world_.surface.BuildNavMesh().tilesReused, 36);

    // Every triangle stays inside one tile's square of the block centred on cell (0, 2).
    const NavMeshTriangulation mesh = NavMesh::CalculateTriangulation();
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vector3 a = mesh.vertices[mesh.indices[i]];
        const Vector3 middle =
            (a + mesh.vertices[mesh.indices[i + 1]] + mesh.vertices[mesh.indices[i + 2]]) / 3.0f;
        const float low[2] = {std::floor(middle.x / kTileSize + 0.5f) * kTileSize - kTileSize * 0.5f,
                              std::floor(middle.z / kTileSize + 0.5f) * kTileSize - kTileSize * 0.5f};
        for (int k = 0; k < 3; ++k) {
            const Vector3 v = mesh.vertices[mesh.indices[i + k]];
            EXPECT_GE(v.x, low[0] - 1e-3f);
            EXPECT_LE(v.x, low[0] + kTileSize + 1e-3f);
            EXPECT_GE(v.z, low[1] - 1e-3f);
            EXPECT_LE(v.z, low[1] + kTileSize + 1e-3f);
        }
        EXPECT_GE(middle.z, 10.0f);
    }
    // Heights along the ramp of cell (-1, 2) follow its top face.
    const sixages::Transform& ramp = tiles_[1]->GetTransform().GetChild(3);
    const Vector3 top = ramp.TransformPoint({0.0f, 0.5f, 0.0f});
    const Vector3 normal = ramp.TransformDirection(Vector3::Up());
    for (const float along : {-1.5f, 0.0f, 1.5f}) {
        const Vector3 p = ramp.TransformPoint({0.0f, 0.5f, along});
        const auto found = NavMesh::SamplePosition(p + Vector3{0.0f, 0.5f, 0.0f}, 1.0f, NavMesh::AllAreas);
        ASSERT_TRUE(found);
        const float height =
            top.y - (normal.x * (found->x - top.x) + normal.z * (found->z - top.z)) / normal.y;
        EXPECT_NEAR(found->y, height, 0.25f);
    }
}

TEST_F(StreamedBlock, CachedRebuildAnswersAsABuildFromScratch) {
    LayBlock(0);
    world_.surface.BuildNavMesh();
    LayBlock(1);
    world_.surface.BuildNavMesh();
    LayBlock(2);
    ASSERT_EQ(world_.surface.BuildNavMesh().tilesBuilt, 0);
    const std::vector<std::optional<Vector3>> cached = QueryGrid(2);

    world_.surface.ClearTileCache();
    ASSERT_EQ(world_.surface.BuildNavMesh().tilesReused, 36 - 28) << "28 contents, each built once";
    const std::vector<std::optional<Vector3>> scratch = QueryGrid(2);

    ASSERT_EQ(cached.size(), scratch.size());
    int found = 0;
    for (std::size_t i = 0; i < cached.size(); ++i) {
        ASSERT_EQ(cached[i].has_value(), scratch[i].has_value()) << "query " << i;
        if (cached[i]) {
            ++found;
            EXPECT_LE(Vector3::Distance(*cached[i], *scratch[i]), kCell) << "query " << i;
        }
    }
    EXPECT_GT(found, static_cast<int>(cached.size()) / 2);
}

// Tiles built side by side on worker threads, some of them next to tiles taken from the cache, make exactly
// the mesh that one thread makes from scratch.
TEST_F(StreamedBlock, ParallelRebuildMakesTheMeshOfASingleThreadBuildFromScratch) {
    world_.surface.SetBuildThreads(8);
    LayBlock(0);
    world_.surface.BuildNavMesh();
    NavTestScene::AddBox(*tiles_[4], 2.0f, -2.0f, {1.0f, 1.0f, 1.0f});
    LayBlock(1);
    const NavBuildStats stepped = world_.surface.BuildNavMesh();
    ASSERT_GT(stepped.tilesBuilt, 1);
    ASSERT_GT(stepped.tilesReused, 0);
    const NavMeshTriangulation parallel = NavMesh::CalculateTriangulation();

    world_.surface.SetBuildThreads(1);
    world_.surface.ClearTileCache();
    world_.surface.BuildNavMesh();
    const NavMeshTriangulation single = NavMesh::CalculateTriangulation();

    ExpectSameMesh(parallel, single);
    EXPECT_THROW(world_.surface.SetBuildThreads(-1), std::invalid_argument);
}

// A surface that keeps its tiles, rebuilt after each edit of a sequence (steps that lay and return tiles,
// tiles switched off, obstacles added, moved and removed), makes after each the mesh that a second surface
// makes from scratch on one thread.
TEST_F(StreamedBlock, RebuildsAlongASequenceOfEditsMakeTheMeshOfABuildFromScratch) {
    sixages::NavMeshSurface& scratch = world_.environment.AddComponent<sixages::NavMeshSurface>();
    scratch.SetBuildThreads(1);
    scratch.SetEnabled(false);
    SceneObject* box = nullptr;
    struct Edit {
        const char* what;
        std::function<void()> apply;
    };
    const Edit edits[] = {
        {"a first block", [&] { LayBlock(0); }},
        {"a box across the edge of two tiles",
         [&] {
             box = &NavTestScene::AddBox(*tiles_[4], 9.5f, 3.0f, {2.0f, 2.0f, 2.0f});
         }},
        {"the box moved inside its tile",
         [&] {
             box->GetTransform().SetPosition({-4.0f, 1.0f, 5.0f});
         }},
        {"the box removed", [&] { DestroyImmediate(*box); }},
        {"a step on: three tiles laid, three returned", [&] { LayBlock(1); }},
        {"a corner tile switched off", [&] { tiles_[0]->SetActive(false); }},
        {"the tile on again", [&] { tiles_[0]->SetActive(true); }},
        {"a tile returned, leaving a hole",
         [&] {
             DestroyImmediate(*tiles_[7]);
             tiles_.erase(tiles_.begin() + 7);
         }},
        {"back onto the first block", [&] { LayBlock(0); }},
    };
    int reused = 0;
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        edit.apply();
        reused += world_.surface.BuildNavMesh().tilesReused;
        const NavMeshTriangulation kept = NavMesh::CalculateTriangulation();

        scratch.SetEnabled(true);  // live while enabled, added after the other surface
        scratch.ClearTileCache();
        scratch.BuildNavMesh();
        ExpectSameMesh(kept, NavMesh::CalculateTriangulation());
        scratch.SetEnabled(false);
    }
    EXPECT_GT(reused, 100) << "most tiles came from the kept ones";
}

// Tiles of equal content in one build are built once, whatever the threads. A row of five bare ground tiles
// makes two rows of ten navigation tiles; a navigation tile's content is the whole ground triangles that
// reach it, so it depends on which half of its ground tile it covers and whether ground lies beyond its
// outer edge: the two inner halves of each kind repeat, 8 contents in all.
TEST_F(NavMeshSurface, EqualContentInOneBuildIsBuiltOnce) {
    world_.surface.SetBuildThreads(4);
    for (int x = -2; x <= 2; ++x) {
        world_.AddTile(x, 0);
    }
    const NavBuildStats stats = world_.surface.BuildNavMesh();
    EXPECT_EQ(stats.tiles, 20);
    EXPECT_EQ(stats.tilesBuilt, 8);
    EXPECT_EQ(stats.tilesReused, 12);
    EXPECT_EQ(world_.surface.LastBuildStats().tilesBuilt, 8);
    for (const float x : {-40.0f, -20.0f, 0.0f, 20.0f, 40.0f}) {
        EXPECT_TRUE(NavMesh::SamplePosition({x, 0.5f, 0.0f}, 1.0f, NavMesh::AllAreas)) << "x = " << x;
    }
}

}  // namespace
}  // namespace sixages
