/*
 * Builds one entity of six kinds through GameExtensions, all in one world and at level 5, and
 * checks what each factory put on it. A shared loop compares kind, level, pending prefab event and
 * exact component total. The checks after it cover what sets single kinds apart, such as the
 * starting class of the player.
 */
#include <gtest/gtest.h>

#include "engine/ecs/World.h"
#include "game/simulation/GameExtensions.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/PlacementComponents.h"
#include "game/simulation/components/SceneRefComponents.h"
#include "game/simulation/components/TileComponents.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/simulation/components/UIdComponent.h"

namespace sixages::game {
namespace {

TEST(EntityFactories, EachKindCarriesItsRecipeWithTheFabricEntryOfItsLevel) {
    World world;
    struct Case {
        Entity entity;
        EFabricsName kind;
        int components;
    };
    // The checks after the loop pick entities by position (0 environment, 1 tile, 3 grass, 5
    // player), so a new row belongs at the end.
    const Case cases[] = {
        {GameExtensions::CreateEnvironment(world, 5), EFabricsName::Environment, 5},
        {GameExtensions::CreateTile(world, 5), EFabricsName::Tile, 9},
        {GameExtensions::CreatePickable(world, 5), EFabricsName::Pickable, 9},
        {GameExtensions::CreateGrass(world, 5), EFabricsName::Grass, 6},
        {GameExtensions::CreateEnemy(world, 5), EFabricsName::Enemy, 7},
        {GameExtensions::CreatePlayer(world, 5), EFabricsName::Player, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.entity.Get<FabricComponent>().Value, c.kind);
        EXPECT_EQ(c.entity.Get<FabricComponent>().Level, 5);
        EXPECT_TRUE(c.entity.Has<EventAddComponent<PrefabComponent>>());
        // The total must match exactly, so a factory that gains or loses a component needs its
        // number in the table changed too.
        EXPECT_EQ(c.entity.ComponentsCount(), c.components) << static_cast<int>(c.kind);
        EXPECT_FALSE(c.entity.Has<UIdComponent>()) << "level entities are never saved";
    }
    EXPECT_EQ(cases[0].entity.Get<PrefabComponent>().Value, "Environment");
    const Entity tile = cases[1].entity;
    EXPECT_TRUE(tile.Has<IsNewTileComponent>() && tile.Has<IsAvailable>() && tile.Has<EventAddComponent<TileComponent>>());
    EXPECT_TRUE(tile.Get<TilesEntitiesComponent>().Enemies.empty());
    // IsAvailableComponent and IsAvailable are two separate types: grass starts with the first and
    // must not have the second.
    EXPECT_TRUE(cases[3].entity.Has<IsAvailableComponent>());
    EXPECT_FALSE(cases[3].entity.Has<IsAvailable>()) << "grass is pooled by its caller";
    const Entity player = cases[5].entity;
    EXPECT_EQ(player.Get<PlayerClassComponent>().PlayerClass, EPlayerClass::Melee);
    EXPECT_TRUE(player.Get<PlayerTargetsComponent>().Enemies2.empty());
    EXPECT_TRUE(player.Has<PlayerLookNewTargetComponent>() && player.Has<IsNewPlayerClassComponent>());
}

}  // namespace
}  // namespace sixages::game
