#pragma once
// A headless level for the streaming and spawning tests: the test templates instantiated into one scene,
// entities made as level construction makes them and linked both ways, and the streaming and spawning
// systems (with the pool system) in their frame order over one World.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ecs/SystemGroup.h"
#include "engine/ecs/World.h"
#include "engine/nav/INavGeometrySource.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/world/config/GameConfig.h"
#include "game/world/systems/ViewAccess.h"

namespace sixages::game {

// A navigation source without triangles: every build of the surface above it collects it once.
class BuildCounter final : public Component, public INavGeometrySource {
public:
    void AppendTriangles(std::vector<Vector3>&, std::vector<int>&) const override { ++builds; }
    NavArea Area() const override { return NavArea::Walkable; }
    bool NavMarked() const override { return false; }

    mutable int builds = 0;
};

// The entity's linked view as a V.
template <class V>
V& ViewOf(Entity entity) {
    return LinkedView<V>(entity);
}
inline Transform& TransformOf(Entity entity) {
    return LinkedView(entity).GetTransform();
}
// Gives an object of the test tile template its 20 x 20 ground: the box mesh and the navigation ground.
void GiveGround(SceneObject& tile);

class WorldTestLevel : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;

    // The environment, with a BuildCounter on its object.
    Entity MakeEnvironment();
    // `count` tiles, new and pooled at (-100, -100) as level construction makes them.
    std::vector<Entity> MakeTiles(int count);
    // `count` pooled entities of one kind: "Pickable", "Enemy" or "Grass".
    std::vector<Entity> MakePool(const std::string& kind, int count);
    // An environment, `tiles` tiles and the level entity at level 0.
    void MakeLevel(int tiles);

    // Request entities as the grid service makes them.
    void Place(int x, int z);
    void Remove(int x, int z);
    void Bake();
    // Places the 3 x 3 block around the origin, then bakes: the block is laid out, baked and populated.
    void LayOutAndPopulateBlock();

    // The laid-out tile at the cell; the null entity when there is none.
    Entity TileAt(int x, int z);
    // Entities of a Filter, in Filter order.
    template <class... T>
    std::vector<Entity> All() {
        std::vector<Entity> out;
        for (Entity e : world.GetFilter<Inc<T...>>().Each()) out.push_back(e);
        return out;
    }

    // The per-tile bounds of one kind ("Pickable", "Enemy" or "Grass") at level 0.
    void SetPerTile(const std::string& kind, int min, int max);

    Scene scene{"WorldTest"};
    PrefabLibrary library{SIXAGES_TEST_ASSETS};
    World world;
    std::shared_ptr<GameConfig> config = std::make_shared<GameConfig>();
    SystemGroup group{world};
    BuildCounter* builds = nullptr;

private:
    Entity Linked(const std::string& key);
};

}  // namespace sixages::game
