// Navigation costs of a tile step, over a 3 x 3 block of 20 x 20 tiles with about 60 obstacles at the
// game's settings (assets/config/navigation.json's values are NavSettings' defaults): a build from scratch,
// the rebuild after one straight step whose tile contents were seen before, 1,000 nearest-point queries as
// the spawner asks them, and one crowd update of 50 wandering agents. Two tile variants lie as a
// checkerboard, so the block one step on holds other contents and the block two steps on the same ones.
// Builds run tiles on worker threads, so the builds are timed by the clock, not by this thread's CPU time.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/nav/NavBox.h"
#include "engine/nav/NavGround.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace sixages::bench {
namespace {

constexpr float kTile = 20.0f;
constexpr int kAgents = 50;

struct Obstacle {
    Vector3 center;  // local to the tile
    Vector3 size;
    Vector3 degrees;
};

// Seven and six obstacles: rocks, walls, a ramp; some reach into a neighbour's build border.
const std::vector<Obstacle> kVariants[2] = {
    {{{-5.0f, 1.0f, -4.0f}, {2.0f, 2.0f, 2.0f}, {0.0f, 0.0f, 0.0f}},
     {{4.0f, 0.75f, 6.0f}, {3.0f, 1.5f, 1.0f}, {0.0f, 30.0f, 0.0f}},
     {{9.2f, 1.0f, 0.0f}, {1.5f, 2.0f, 1.5f}, {0.0f, 0.0f, 0.0f}},
     {{0.0f, 1.0f, 2.0f}, {1.0f, 2.0f, 6.0f}, {0.0f, 75.0f, 0.0f}},
     {{-7.0f, 0.5f, 7.0f}, {1.2f, 1.0f, 1.2f}, {0.0f, 10.0f, 0.0f}},
     {{6.0f, 1.5f, -6.5f}, {2.0f, 3.0f, 2.0f}, {0.0f, 40.0f, 0.0f}},
     {{-1.0f, 0.4f, -8.0f}, {5.0f, 0.8f, 1.0f}, {0.0f, 0.0f, 0.0f}}},
    {{{6.0f, 1.0f, -6.0f}, {2.5f, 2.0f, 2.5f}, {0.0f, 15.0f, 0.0f}},
     {{-3.0f, 1.5f, 5.0f}, {1.0f, 3.0f, 7.0f}, {0.0f, 0.0f, 0.0f}},
     {{0.0f, 0.5f, -9.3f}, {4.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}},
     {{-6.0f, 0.0f, -3.0f}, {4.0f, 1.0f, 8.0f}, {10.0f, 20.0f, 0.0f}},
     {{5.0f, 1.0f, 5.0f}, {1.5f, 2.0f, 1.5f}, {0.0f, 60.0f, 0.0f}},
     {{8.0f, 0.75f, 1.0f}, {1.0f, 1.5f, 3.0f}, {0.0f, 0.0f, 0.0f}}},
};

// Rows of tiles z = -1 .. 2 under one surface; the block centred on row 0 or on row 1 is laid out by
// switching the outer rows on and off, as a step that lays three new cells.
class Block {
public:
    explicit Block(int agents) {
        for (int z = -1; z <= 2; ++z) {
            for (int x = -1; x <= 1; ++x) {
                rows_[z + 1].push_back(&AddTile(x, z));
            }
        }
        CenterOn(0);
        surface_.BuildNavMesh();
        std::mt19937 random(7);
        for (int i = 0; i < agents; ++i) {
            SceneObject& object = scene_.CreateObject("Agent " + std::to_string(i));
            object.GetTransform().SetPosition(RandomPoint(random));
            agents_.push_back(&object.AddComponent<NavMeshAgent>());
            agents_.back()->SetDestination(RandomPoint(random));
        }
    }

    void CenterOn(int row) {
        for (SceneObject* tile : rows_[0]) {
            tile->SetActive(row == 0);
        }
        for (SceneObject* tile : rows_[3]) {
            tile->SetActive(row == 1);
        }
    }

    static Vector3 RandomPoint(std::mt19937& random) {
        std::uniform_real_distribution<float> across(-29.0f, 29.0f);
        return {across(random), 0.0f, across(random)};
    }

    NavMeshSurface& Surface() { return surface_; }
    const std::vector<NavMeshAgent*>& Agents() const { return agents_; }

private:
    SceneObject& AddTile(int x, int z) {
        SceneObject& tile = environment_.CreateChild("Tile");
        tile.GetTransform().SetPosition({kTile * static_cast<float>(x), 0.0f, kTile * static_cast<float>(z)});
        tile.AddComponent<NavGround>().SetSize(kTile, kTile);
        for (const Obstacle& obstacle : kVariants[((x + z) % 2 + 2) % 2]) {
            SceneObject& box = tile.CreateChild("Obstacle");
            box.GetTransform().SetLocalPosition(obstacle.center);
            box.GetTransform().SetLocalRotation(Quaternion::Euler(obstacle.degrees));
            box.AddComponent<NavBox>().SetSize(obstacle.size);
        }
        return tile;
    }

    Scene scene_{"nav bench"};
    SceneObject& environment_ = scene_.CreateObject("Environment");
    NavMeshSurface& surface_ = environment_.AddComponent<NavMeshSurface>();
    std::vector<SceneObject*> rows_[4];
    std::vector<NavMeshAgent*> agents_;
};

void BM_NavFullBuild(benchmark::State& state) {
    Block block(kAgents);
    for (auto _ : state) {
        block.Surface().ClearTileCache();
        benchmark::DoNotOptimize(block.Surface().BuildNavMesh());
    }
}
BENCHMARK(BM_NavFullBuild)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

void BM_NavRebuildStep(benchmark::State& state) {
    Block block(kAgents);
    block.CenterOn(1);
    block.Surface().BuildNavMesh();  // both blocks' contents are now kept
    int row = 1;
    double built = 0.0;
    for (auto _ : state) {
        row = 1 - row;
        block.CenterOn(row);
        built += block.Surface().BuildNavMesh().tilesBuilt;
    }
    state.counters["tilesBuilt"] = benchmark::Counter(built, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NavRebuildStep)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

void BM_NavSamplePosition1000(benchmark::State& state) {
    Block block(0);
    std::mt19937 random(11);
    std::vector<Vector3> points(1000);
    for (Vector3& point : points) {
        point = Block::RandomPoint(random) + Vector3{0.0f, 1.0f, 0.0f};
    }
    int found = 0;
    for (auto _ : state) {
        for (const Vector3& point : points) {
            found += NavMesh::SamplePosition(point, 50.0f, NavMesh::AllAreas).has_value() ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_NavSamplePosition1000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_NavCrowdUpdate50(benchmark::State& state) {
    Block block(kAgents);
    std::mt19937 random(13);
    for (auto _ : state) {
        NavWorld::Main().Update(1.0f / 60.0f);
        for (NavMeshAgent* agent : block.Agents()) {
            if (agent->RemainingDistance() <= agent->StoppingDistance() + 0.1f) {
                agent->SetDestination(Block::RandomPoint(random));
            }
        }
    }
}
BENCHMARK(BM_NavCrowdUpdate50)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace sixages::bench

BENCHMARK_MAIN();
