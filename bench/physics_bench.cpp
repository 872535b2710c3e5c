// One fixed physics step over 400 colliders laid out like a busy level: 100 static trigger boxes as a
// 10 x 10 block of 20-unit tiles, 200 static trigger balls as pickables strewn over them, and 100
// capsules walking circles across both, entering and leaving triggers all the time. The argument is how
// many of the capsules move in each step (100, and 0 for a world at rest); moving them is part of the
// timed loop. The figure to watch: a step at most 0.3 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace sixages::bench {
namespace {

constexpr int kTilesPerSide = 10;
constexpr float kTileSize = 20.0f;
constexpr int kPickables = 200;
constexpr int kWalkers = 100;
constexpr float kFixedStep = 0.02f;

// The collision list names only walker pairs, tile and pickable. Level looks these layers up by
// the same strings through NameToLayer, so a rename has to be made in both places.
PhysicsLayers LevelLayers() {
    return PhysicsLayers::Parse(R"({"layers": ["Default", "Walker", "Tile", "Pickable"],
                                    "collisions": [["Walker", "Tile"], ["Walker", "Pickable"]]})",
                                "bench layers");
}

// The transform belongs to a walker object in Level's scene, so a Walker is usable only while that
// Level lives. Walk advances the angle, in radians, and derives the position from it.
struct Walker {
    Transform* transform;
    Vector3 centre;
    float radius;
    float angle;
    float speed;  // radians per second
};

class Level {
public:
    // The fixed seed gives each run the same layout. Since braced initialisers evaluate left to
    // right, the draws have a set order (for a walker: centre x, centre z, radius, angle, speed),
    // and adding or moving a draw changes everything placed after it.
    Level() : world_(LevelLayers()), scene_("bench") {
        const PhysicsLayers& layers = world_.Layers();
        std::mt19937 random(7);
        std::uniform_real_distribution<float> across(0.0f, kTilesPerSide * kTileSize);
        for (int x = 0; x < kTilesPerSide; ++x) {
            for (int z = 0; z < kTilesPerSide; ++z) {
                // Adding half a tile gives the centre: index 0 lies at 10 and index 9 at 190, so
                // the block covers 0 to 200 on both axes, the same range the random positions are
                // drawn from.
                SceneObject& tile = Make("tile", layers.NameToLayer("Tile"),
                                         {(x + 0.5f) * kTileSize, 0.0f, (z + 0.5f) * kTileSize});
                auto& box = tile.AddComponent<BoxCollider>(world_);
                box.SetSize({kTileSize, 2.0f, kTileSize});
                MarkStaticTrigger(box);
            }
        }
        for (int i = 0; i < kPickables; ++i) {
            SceneObject& pickable =
                Make("pickable", layers.NameToLayer("Pickable"), {across(random), 0.5f, across(random)});
            MarkStaticTrigger(pickable.AddComponent<SphereCollider>(world_));
        }
        std::uniform_real_distribution<float> radius(3.0f, 12.0f);
        std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
        for (int i = 0; i < kWalkers; ++i) {
            SceneObject& walker = Make("walker", layers.NameToLayer("Walker"), Vector3::Zero());
            walker.AddComponent<CapsuleCollider>(world_).OnTriggerEnter().Subscribe(
                [this](const Ref<Collider>&) { ++enters_; });
            // Speeds run from 1 to about 2.9 radians per second. The fastest walker on the widest
            // circle, 12 units, thus covers about 0.7 units in a step of 0.02 s.
            walkers_.push_back({&walker.GetTransform(),
                                {across(random), 1.0f, across(random)},
                                radius(random),
                                turn(random),
                                1.0f + turn(random) * 0.3f});
        }
        // Make left all capsules at the origin, so this spreads them over their circles; with an
        // argument of 0 nothing moves them afterwards. The step then handles the first overlaps
        // before timing starts.
        Walk(static_cast<int>(walkers_.size()));
        world_.Step();
    }

    // Moves the first `count` walkers, which must not exceed the number created, as the index is
    // unchecked. Each position is computed afresh from centre and angle, so rounding does not make
    // the circles drift.
    void Walk(int count) {
        for (int i = 0; i < count; ++i) {
            Walker& w = walkers_[static_cast<std::size_t>(i)];
            w.angle += w.speed * kFixedStep;
            w.transform->SetPosition(w.centre +
                                     Vector3{std::cos(w.angle), 0.0f, std::sin(w.angle)} * w.radius);
        }
    }

    PhysicsWorld& World() { return world_; }
    long Enters() const { return enters_; }

private:
    SceneObject& Make(const char* name, int layer, Vector3 position) {
        SceneObject& object = scene_.CreateObject(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        return object;
    }

    static void MarkStaticTrigger(Collider& collider) {
        collider.SetIsTrigger(true);
        collider.SetStatic(true);
    }

    // The world is declared before the scene, so it is destroyed after the scene and the colliders
    // that were created with it.
    PhysicsWorld world_;
    Scene scene_;
    std::vector<Walker> walkers_;
    long enters_ = 0;
};

void BM_PhysicsStep(benchmark::State& state) {
    Level level;
    const int moving = static_cast<int>(state.range(0));
    // Enters counted during construction are subtracted, so the counter averages only those of the
    // timed steps.
    const long entersBefore = level.Enters();
    for (auto _ : state) {
        level.Walk(moving);
        level.World().Step();
    }
    state.counters["enters/step"] = benchmark::Counter(static_cast<double>(level.Enters() - entersBefore) /
                                                       static_cast<double>(state.iterations()));
    state.SetLabel(std::to_string(moving) + " of 400 colliders moving");
}
BENCHMARK(BM_PhysicsStep)->Arg(kWalkers)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sixages::bench

BENCHMARK_MAIN();
