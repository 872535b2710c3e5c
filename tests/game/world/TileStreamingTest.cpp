/*
 * Drives a tile from the pool to a cell and back: placement, surface bake, population, hand-off of
 * the contents and return. Requests are components that a run of the system group consumes, so the
 * tests alternate between asking and running, and the number of runs decides how far a tile has
 * got. Population lists entities on the tile in one run; the next run moves them and hangs them
 * under it. Within a run removals come before bake, population and hand-off, which matters where a
 * test asks for several things at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ParamNames.h"
#include "WorldTestLevel.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/SceneRefComponents.h"
#include "game/simulation/components/TileComponents.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/simulation/systems/EntitySystems.h"
#include "game/world/FindCoordinateExtension.h"
#include "game/world/views/EnemyView.h"
#include "game/world/views/TileView.h"

namespace sixages::game {
namespace {

using TileStreaming = WorldTestLevel;

// Both halves matter: a tile that is marked available but keeps its old cell has not been fully
// returned.
bool IsPooledTile(Entity tile) {
    const auto& c = tile.Get<TileCoordinateComponent>();
    return tile.Has<IsAvailable>() && c == kPooledCoordinate;
}

// Tests all the parts against the wanted state, so IsShown(tile, false) is stricter than
// !IsShown(tile, true): with the models off and one collider still on, both calls give false.
bool IsShown(Entity tile, bool shown) {
    const TileView& view = ViewOf<TileView>(tile);
    bool all = view.Models().ActiveSelf() == shown;
    for (const Ref<Collider>& collider : view.TileColliders()) all = all && collider->Enabled() == shown;
    return all;
}

bool IsDetachedAndPooled(Entity entity) {
    return entity.Has<IsAvailable>() && TransformOf(entity).Parent() == nullptr;
}

TEST_F(TileStreaming, TemplateFieldsGiveTheTileItsGroundCollidersAndModels) {
    const Entity tile = MakeTiles(1)[0];
    const TileView& view = ViewOf<TileView>(tile);
    const SceneObject& root = view.GetSceneObject();
    EXPECT_EQ(&view.GetMesh(), root.Find("Ground")->GetComponent<MeshRenderer>());
    ASSERT_EQ(view.TileColliders().size(), 2u);
    EXPECT_EQ(view.TileColliders()[0].Get(), root.Find("TriggerWest")->GetComponent<Collider>());
    EXPECT_EQ(view.TileColliders()[1].Get(), root.Find("TriggerEast")->GetComponent<Collider>());
    EXPECT_EQ(&view.Models(), root.Find("Models"));
    EXPECT_EQ(view.GetMesh().GetBounds().Size().x, 20.0f);
}

TEST_F(TileStreaming, APlacedTileStandsAtItsCellTimesTheGroundSize) {
    struct Case {
        int x, z;
        Vector3 position;
    };
    // Cells with different x and z and with negative indices, so swapped axes or a lost sign would
    // show; (2, -1) times 20 gives (40, 0, -20).
    const Case cases[] = {{2, -1, {40, 0, -20}}, {0, 0, {0, 0, 0}}, {-1, 3, {-20, 0, 60}}};
    MakeLevel(3);
    for (const Case& c : cases) Place(c.x, c.z);
    group.Run();
    for (const Case& c : cases) {
        const Entity tile = TileAt(c.x, c.z);
        ASSERT_FALSE(tile.IsNull()) << c.x << ", " << c.z;
        EXPECT_EQ(TransformOf(tile).Position(), c.position) << c.x << ", " << c.z;
        EXPECT_TRUE(IsShown(tile, true));
        EXPECT_TRUE(tile.Has<SpawnEnvironmentComponent>());
    }
}

TEST_F(TileStreaming, APlacementOnAnOccupiedCellChangesNothing) {
    SetPerTile("Grass", 1, 2);
    // The spare tile gives the second request something it could wrongly take.
    MakeLevel(2);
    MakePool("Grass", 2);
    Place(0, 0);
    group.Run();
    Bake();
    group.Run();
    const Entity tile = TileAt(0, 0);
    const auto grass = tile.Get<TilesEntitiesComponent>().Grass;
    ASSERT_EQ(grass.size(), 1u);

    Place(0, 0);
    group.Run();
    EXPECT_EQ(TileAt(0, 0), tile);
    EXPECT_EQ(tile.Get<TilesEntitiesComponent>().Grass, grass);
    // Setting this mark again would queue the tile for another population.
    EXPECT_FALSE(tile.Has<SpawnEnvironmentComponent>());
    EXPECT_EQ((All<TileComponent, IsAvailable>().size()), 1u) << "the other tile stays pooled";
}

TEST_F(TileStreaming, RemovalFindsNothingInAnEmptyCellAndATwiceRemovedCellEmptyTheSecondTime) {
    MakeLevel(3);
    Place(0, 0);
    Place(1, 0);
    group.Run();
    const Entity removed = TileAt(0, 0);
    const Entity kept = TileAt(1, 0);
    // Three requests in one run: one for a cell without a tile, and two for the same cell, the
    // second of which finds it already emptied.
    Remove(5, 5);
    Remove(0, 0);
    Remove(0, 0);
    group.Run();
    EXPECT_TRUE(TileAt(0, 0).IsNull());
    EXPECT_EQ(TileAt(1, 0), kept);
    EXPECT_TRUE(IsShown(kept, true));
    EXPECT_TRUE(IsPooledTile(removed));
    EXPECT_EQ((All<TileComponent, IsAvailable>().size()), 2u);
}

TEST_F(TileStreaming, ATileRemovedBeforeItWasPopulatedSimplyReturnsToThePool) {
    SetPerTile("Grass", 1, 2);
    MakeLevel(1);
    MakePool("Grass", 1);
    Place(0, 0);
    group.Run();
    const Entity tile = TileAt(0, 0);
    // Asked for together with the bake; the removal comes first, so the bake and the population no
    // longer see the tile.
    Remove(0, 0);
    Bake();
    group.Run();
    EXPECT_TRUE(IsPooledTile(tile));
    EXPECT_EQ(TransformOf(tile).Position(), kParkingPosition) << "out of the bake of the same run";
    EXPECT_TRUE(IsShown(tile, false));
    EXPECT_FALSE(tile.Has<TileBakedComponent>()) << "a pooled tile is not baked";
    EXPECT_TRUE(tile.Get<TilesEntitiesComponent>().Grass.empty());
    EXPECT_EQ((All<GrassComponent, IsAvailable>().size()), 1u) << "nothing was placed on it";
}

TEST_F(TileStreaming, TheSurfaceRebuiltAfterAStepCoversOnlyTheLaidOutTiles) {
    MakeLevel(15);
    // The centre moves from x = 0 to 2, so the block ends on x = 1 to 3 and the column at 0 is
    // left behind.
    for (int x = 0; x <= 2; ++x) {
        FindCoordinateExtension::ChangeGrid(world, {x, 0});
        group.Run();
    }
    ASSERT_TRUE(TileAt(0, 0).IsNull());
    // The nearest laid-out ground starts at x = 10, far outside the radius of 2, so a hit could
    // only come from a tile that is no longer in place.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 1, 0}, 2.0f, NavMesh::AllAreas)) << "the cell left behind";
    EXPECT_TRUE(NavMesh::SamplePosition({20, 1, 0}, 2.0f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition(kParkingPosition + Vector3{0, 1, 0}, 2.0f, NavMesh::AllAreas))
        << "the pooled tiles, parked";
    for (Entity pooled : All<TileComponent, IsAvailable>()) {
        EXPECT_FALSE(ViewOf<TileView>(pooled).GetMesh().GetSceneObject().ActiveInHierarchy());
    }
}

TEST_F(TileStreaming, RemovingATileSwitchesOffAndPoolsItsEnemiesWhereverTheyWalkedAndItsOtherContents) {
    // With the maximum excluded, exactly one of each kind per tile, which makes at(0) below the
    // tile's whole share.
    for (const char* kind : {"Pickable", "Enemy", "Grass"}) SetPerTile(kind, 1, 2);
    MakeLevel(9);
    MakePool("Pickable", 9);
    MakePool("Enemy", 9);
    MakePool("Grass", 9);
    LayOutAndPopulateBlock();
    group.Run();  // the parts go to their tiles
    const Entity tile = TileAt(0, 0);
    // Both are copies: the removal empties the component's lists, and the entities are needed
    // afterwards.
    const TilesEntitiesComponent contents = tile.Get<TilesEntitiesComponent>();
    const TilesEntitiesComponent neighbour = TileAt(1, 0).Get<TilesEntitiesComponent>();
    ASSERT_EQ(contents.Enemies.size(), 1u);
    const Entity enemy = contents.Enemies[0];
    ASSERT_EQ(TransformOf(enemy).Parent(), &TransformOf(tile));
    // x = 21 is inside the tile at (1, 0), which spans 10 to 30, while the enemy stays listed on
    // (0, 0).
    const Vector3 walkedTo{21, 0, 3};  // over the neighbouring tile
    TransformOf(enemy).SetPosition(walkedTo);

    Remove(0, 0);
    group.Run();
    const EnemyView& view = ViewOf<EnemyView>(enemy);
    EXPECT_TRUE(IsDetachedAndPooled(enemy));
    EXPECT_EQ(TransformOf(enemy).Position(), walkedTo) << "detached where it stands";
    EXPECT_TRUE(enemy.Has<MoveInPoolComponent>());
    // Until the pending move to the pool it still stands on the neighbour, so it must be neither
    // visible nor able to touch or walk.
    EXPECT_FALSE(view.GetMesh().Enabled());
    EXPECT_FALSE(view.BodyCollider().Enabled());
    EXPECT_FALSE(view.GetNavMeshAgent().Enabled());
    EXPECT_FALSE(view.TriggerCollider().Enabled());
    EXPECT_TRUE(IsDetachedAndPooled(contents.Pickable.at(0)));
    EXPECT_TRUE(IsDetachedAndPooled(contents.Grass.at(0)));
    const auto& emptied = tile.Get<TilesEntitiesComponent>();
    EXPECT_TRUE(emptied.Enemies.empty() && emptied.Grass.empty() && emptied.Pickable.empty());
    // Ownership follows the lists, not positions: the neighbour keeps its own enemy although the
    // other stood on it.
    const auto& untouched = TileAt(1, 0).Get<TilesEntitiesComponent>();
    EXPECT_EQ(untouched.Enemies, neighbour.Enemies);
    EXPECT_FALSE(untouched.Enemies.at(0).Has<IsAvailable>());
}

// The population's hand-off to the tile runs late in a run, after the removals: a tile returned in the run
// right after its population must not take its returned contents along.
TEST_F(TileStreaming, ContentsReturnedBeforeTheirHandOffStayInThePool) {
    for (const char* kind : {"Pickable", "Enemy", "Grass"}) SetPerTile(kind, 1, 2);
    MakeLevel(9);
    MakePool("Pickable", 9);
    MakePool("Enemy", 9);
    MakePool("Grass", 9);
    LayOutAndPopulateBlock();
    const TilesEntitiesComponent contents = TileAt(0, 0).Get<TilesEntitiesComponent>();
    ASSERT_TRUE(contents.Grass.at(0).Has<IsNewPartTileComponent>())
        << "handed out, not yet hung under the tile";

    // The hand-off requests are still pending and must come to nothing; otherwise the later step
    // would hang pooled entities under the pooled tile.
    Remove(0, 0);
    group.Run();
    for (const Entity entity : {contents.Pickable.at(0), contents.Enemies.at(0), contents.Grass.at(0)}) {
        EXPECT_TRUE(IsDetachedAndPooled(entity));
    }
}

// An evolution in the run of a population destroys the tile before its contents are hung under it.
TEST_F(TileStreaming, ContentsWhoseTileWasDestroyedBeforeTheHandOffGoBackToThePool) {
    for (const char* kind : {"Pickable", "Grass"}) SetPerTile(kind, 1, 2);
    MakeLevel(9);
    MakePool("Pickable", 9);
    MakePool("Grass", 9);
    LayOutAndPopulateBlock();
    const TilesEntitiesComponent contents = TileAt(0, 0).Get<TilesEntitiesComponent>();
    // Destroys the object and leaves the tile's entity, so the parent the contents refer to is
    // gone when the hand-off reads it.
    DestroyImmediate(ViewOf<TileView>(TileAt(0, 0)).GetSceneObject());

    group.Run();
    for (const Entity entity : {contents.Pickable.at(0), contents.Grass.at(0)}) {
        EXPECT_TRUE(IsDetachedAndPooled(entity));
        EXPECT_FALSE(entity.Has<IsNewPartTileComponent>());
    }
}

// Parameter: whether the tile it was first placed on is removed (else the tile it stands on now).
class ListedOnTwoTiles : public WorldTestLevel, public ::testing::WithParamInterface<bool> {};

TEST_P(ListedOnTwoTiles, AnEntityPlacedAgainAfterCollectionReturnsToThePoolWhicheverTileIsRemoved) {
    SetPerTile("Pickable", 1, 2);
    MakeLevel(10);
    MakePool("Pickable", 9);
    LayOutAndPopulateBlock();
    group.Run();
    const Entity pickable = TileAt(0, 0).Get<TilesEntitiesComponent>().Pickable.at(0);
    // Only marks the entity available; the list of (0, 0) still names it. All nine pickables were
    // handed out, so (2, 0) has to draw this one.
    pickable.Get<IsAvailable>();  // collected: the only pooled pickable now
    Place(2, 0);
    group.Run();
    // One run laid the tile out, the run after this bake populates it, and the last one hangs the
    // pickable under it.
    Bake();
    group.Run();
    group.Run();
    ASSERT_EQ(TileAt(2, 0).Get<TilesEntitiesComponent>().Pickable, std::vector<Entity>{pickable});
    ASSERT_EQ(TileAt(0, 0).Get<TilesEntitiesComponent>().Pickable, std::vector<Entity>{pickable});
    ASSERT_EQ(TransformOf(pickable).Parent(), &TransformOf(TileAt(2, 0)));

    // Removing (0, 0) collects the pickable from under (2, 0) too, because a return goes by the
    // list and not by the parent.
    GetParam() ? Remove(0, 0) : Remove(2, 0);
    group.Run();
    EXPECT_TRUE(IsDetachedAndPooled(pickable));
}

INSTANTIATE_TEST_SUITE_P(FirstOrSecondTile, ListedOnTwoTiles, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "removing_0_0" : "removing_2_0");
});

TEST_F(TileStreaming, EveryBakeRequestRebuildsTheSurfaceAndBakesTheLaidOutTiles) {
    MakeLevel(3);
    Place(0, 0);
    Place(1, 0);
    group.Run();
    // Starts with zero requests to show that a run alone does not rebuild; two requests give two
    // rebuilds, so they are not merged.
    for (int requests = 0; requests <= 2; ++requests) {
        const int before = builds->builds;
        for (int i = 0; i < requests; ++i) Bake();
        group.Run();
        EXPECT_EQ(builds->builds - before, requests);
        EXPECT_TRUE(All<ReadyToBakeComponent>().empty()) << "each request is destroyed";
    }
    // Populated at the first bake, the laid-out tiles stay marked after the later ones; the pooled one never
    // is.
    EXPECT_TRUE(TileAt(0, 0).Has<TileBakedComponent>() && TileAt(1, 0).Has<TileBakedComponent>());
    EXPECT_FALSE((All<TileComponent, IsAvailable>().at(0).Has<TileBakedComponent>()));
}

TEST_F(TileStreaming, HandedOutPartsAreMovedTurnedAndHungUnderTheirTileInTheNextRun) {
    MakeLevel(1);
    Place(1, 0);
    group.Run();
    Transform& tile = TransformOf(TileAt(1, 0));
    const Entity part = MakePool("Grass", 1)[0];
    // A world position: the tile stands at (20, 0, 0), so the part belongs 2 units along x from
    // its centre, and hanging it there must not shift it.
    part.Get<TargetPositionComponent>().Value = {22, 0, 3};
    part.Get<TargetRotationComponent>().Rotation = {-90, 30, 0};
    part.Get<IsNewPartTileComponent>().Parent = Ref<Transform>(tile);
    // Has no object to move; its requests are still consumed, so they do not pile up or come into
    // force later.
    const Entity unlinked = world.NewEntity();
    unlinked.Get<GrassComponent>();
    unlinked.Get<TargetPositionComponent>().Value = {5, 5, 5};
    unlinked.Get<TargetRotationComponent>();
    group.Run();
    EXPECT_EQ(TransformOf(part).Position(), (Vector3{22, 0, 3}));
    EXPECT_LT(Quaternion::Angle(TransformOf(part).Rotation(), Quaternion::Euler(-90, 30, 0)), 1e-3f);
    EXPECT_EQ(TransformOf(part).Parent(), &tile);
    EXPECT_FALSE(part.Has<TargetPositionComponent>() || part.Has<TargetRotationComponent>() ||
                 part.Has<IsNewPartTileComponent>());
    EXPECT_FALSE(unlinked.Has<TargetPositionComponent>() || unlinked.Has<TargetRotationComponent>());
    EXPECT_FALSE(unlinked.Has<LinkComponent>()) << "not otherwise touched";
}

// The grid service is process-wide: the first contact re-centres it on (0, 0) whatever it held before, since
// every removal it then asks for lies two cells out, where no tile stands yet.
TEST_F(TileStreaming, AStepOntoANeighbourStreamsTheBlockFromContactToPopulation) {
    for (const char* kind : {"Pickable", "Enemy", "Grass"}) SetPerTile(kind, 1, 3);
    const Entity environment = MakeEnvironment();
    const std::vector<Entity> tiles = MakeTiles(15);
    world.NewEntity().Get<EvolutionLevelComponent>().Level = 0;
    // Two per tile for all fifteen, the most the bounds allow, so no kind runs out.
    MakePool("Pickable", 30);
    MakePool("Enemy", 30);
    MakePool("Grass", 30);

    FindCoordinateExtension::NewGrid(world);
    group.Run();
    EXPECT_EQ((All<TileComponent, IsAvailable>().size()), 6u);
    EXPECT_TRUE(All<IsNewTileComponent>().empty());
    // Pooled tiles hang under the environment as well, unlike returned contents, which have no
    // parent.
    for (Entity tile : tiles) EXPECT_EQ(TransformOf(tile).Parent(), &TransformOf(environment));

    SceneObject& player = scene.CreateObject("Player");
    player.AddComponent<BoxCollider>();
    player.GetTransform().SetPosition({5, 0.5f, 0});  // on the tile at (0, 0)
    // The physics step reports the contact and raises the requests; the systems act on them in the
    // runs that follow.
    PhysicsWorld::Main().Step();
    ASSERT_EQ(All<ReadyToBakeComponent>().size(), 1u);
    // The first run bakes and populates, the second hangs the contents under their tiles.
    group.Run();
    group.Run();
    EXPECT_EQ(builds->builds, 1);
    for (int x = -1; x <= 1; ++x) {
        for (int z = -1; z <= 1; ++z) EXPECT_FALSE(TileAt(x, z).Get<TilesEntitiesComponent>().Grass.empty());
    }
    std::vector<Entity> leftBehind;
    std::vector<TilesEntitiesComponent> leftContents;
    // The column at x = -1 drops out of the block when the centre moves to x = 1. Its contents are
    // copied, as the lists will be emptied.
    for (int z = -1; z <= 1; ++z) {
        leftBehind.push_back(TileAt(-1, z));
        leftContents.push_back(TileAt(-1, z).Get<TilesEntitiesComponent>());
    }
    const TilesEntitiesComponent centre = TileAt(0, 0).Get<TilesEntitiesComponent>();
    std::vector<Entity> pooled = (All<TileComponent, IsAvailable>());

    player.GetTransform().SetPosition({25, 0.5f, 0});  // on the tile at (1, 0)
    PhysicsWorld::Main().Step();
    // The whole block around (1, 0) is requested, though six of its cells are occupied and stay as
    // they are.
    EXPECT_EQ(All<TileNewCoordinateComponent>().size(), 9u);
    // Of the laid-out tiles just the three at x = -1 are outside the new block; the other removals
    // find no tile.
    EXPECT_EQ(All<RemoveTileBehindComponent>().size(), 13u);
    EXPECT_EQ(All<ReadyToBakeComponent>().size(), 1u);
    group.Run();

    std::vector<Entity> handedOutAgain;
    for (int z = -1; z <= 1; ++z) {
        const Entity placed = TileAt(2, z);
        ASSERT_FALSE(placed.IsNull());
        // The list predates the step, so a tile returned in this same run would not pass.
        EXPECT_NE(std::find(pooled.begin(), pooled.end(), placed), pooled.end()) << "taken from the pool";
        EXPECT_EQ(TransformOf(placed).Position(), (Vector3{40, 0, 20.0f * z}));
        const auto& contents = placed.Get<TilesEntitiesComponent>();
        EXPECT_FALSE(contents.Grass.empty()) << "populated after the bake";
        // Population takes both marks; without the first, a later bake does not fill the tile
        // again.
        EXPECT_FALSE(placed.Has<SpawnEnvironmentComponent>() || placed.Has<TileBakedComponent>());
        for (const auto* list : {&contents.Enemies, &contents.Grass, &contents.Pickable}) {
            handedOutAgain.insert(handedOutAgain.end(), list->begin(), list->end());
        }
    }
    // Returned contents are back in their pools before population, which may hand them out again at once.
    const auto isBackInPlay = [&](Entity e) {
        return std::find(handedOutAgain.begin(), handedOutAgain.end(), e) != handedOutAgain.end();
    };
    for (std::size_t i = 0; i < leftBehind.size(); ++i) {
        EXPECT_TRUE(IsPooledTile(leftBehind[i]));
        EXPECT_TRUE(leftBehind[i].Get<TilesEntitiesComponent>().Grass.empty());
        for (const auto* list :
             {&leftContents[i].Enemies, &leftContents[i].Grass, &leftContents[i].Pickable}) {
            for (Entity e : *list) {
                // Holds even for one handed out again, since it is hung under its new tile in the
                // next run.
                EXPECT_EQ(TransformOf(e).Parent(), nullptr);
                EXPECT_TRUE(e.Has<IsAvailable>() || isBackInPlay(e));
            }
        }
        for (Entity enemy : leftContents[i].Enemies) EXPECT_TRUE(enemy.Has<MoveInPoolComponent>());
    }
    EXPECT_EQ(builds->builds, 2) << "one rebuild for the step";
    EXPECT_EQ(TileAt(0, 0).Get<TilesEntitiesComponent>().Grass, centre.Grass) << "not populated again";
    // Three tiles left the pool and three came back.
    EXPECT_EQ((All<TileComponent, IsAvailable>().size()), 6u);
}

}  // namespace
}  // namespace sixages::game
