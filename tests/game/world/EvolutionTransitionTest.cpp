/*
 * Follows a level change and the camera intro frame by frame. A change writes the new level to the
 * player progress and raises an event entity; the next frame tears the old level down and builds
 * the new one, and the frame after that hangs the camera on the new player. The intro begins when
 * the stage changes to Play: the systems start tweens, which TweenManager::Update then advances,
 * and the camera's placement components are absent until those end. Frames with a zero step run
 * the systems alone, so a test can steer the tween time itself.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "EvolutionTestLevel.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "game/simulation/EcsExtensions.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/PlacementComponents.h"
#include "game/simulation/components/TileComponents.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/world/views/CameraView.h"
#include "game/world/views/PlayerView.h"

namespace sixages::game {
namespace {

bool SameRotation(Quaternion a, Quaternion b) {
    return Quaternion::Angle(a, b) < 1e-2f;
}

class EvolutionTransition : public EvolutionTestLevel {
protected:
    // Level 0 built, its block laid out, baked and populated, and the handed-out parts placed.
    void PlayLevelZero() {
        for (const char* kind : {"Pickable", "Enemy", "Grass"}) SetPerTile(kind, 1, 3);
        StartEvolution(0, false);
        // The first frame creates the entities; their objects, and with them the laid-out block,
        // come in the second. A bake before that would find no tile in place.
        RunFrame();
        RunFrame();
        Bake();
        RunFrame();
        // Population only hands the parts out; this further frame moves them under their tiles.
        RunFrame();
    }
    // The type is qualified because the inherited Camera() hides its name inside the class.
    sixages::Camera& Lens() { return ViewOf<CameraView>(Camera()).Camera(); }
};

TEST_F(EvolutionTransition, TheTeardownLeavesOnlyTheCameraTheGameEntitiesAndTheGrass) {
    PlayLevelZero();
    const std::vector<Entity> grass = All<GrassComponent>();
    std::vector<Entity> grassOnTiles;
    for (Entity tile : All<TileComponent>()) {
        const auto& placed = tile.Get<TilesEntitiesComponent>().Grass;
        grassOnTiles.insert(grassOnTiles.end(), placed.begin(), placed.end());
    }
    ASSERT_FALSE(grassOnTiles.empty());
    std::vector<Entity> previous = All<TileComponent>();
    for (const auto& kind : {All<EnemyComponent>(), All<PickableComponent>(), All<EnvironmentComponent>(),
                             All<PlayerComponent>()}) {
        previous.insert(previous.end(), kind.begin(), kind.end());
    }
    // Refs rather than pointers: they read as null once the object is destroyed, which is how the
    // fate of both is checked.
    const Ref<Transform> oldPlayer(TransformOf(Player()));
    const Ref<Transform> camera(TransformOf(Camera()));
    const Vector3 cameraAt = camera->Position();

    // A pool holds ten times the maximum, so level 1 adds 20 tufts.
    config->environmentConfig.maxGrassPerTile[1] = 2;
    StartEvolution(1, true);
    RunFrame();

    for (Entity entity : previous) EXPECT_FALSE(entity.IsAlive());
    for (Entity entity : All<FabricComponent>()) {
        EXPECT_TRUE(entity.Has<GrassComponent>() || entity.Get<FabricComponent>().Level == 1);
    }

    EXPECT_EQ(All<TileComponent>().size(), 15u);
    EXPECT_EQ(All<EnvironmentComponent>().size(), 1u);
    EXPECT_EQ(All<PlayerComponent>().size(), 1u);
    EXPECT_EQ(All<GrassComponent>().size(), grass.size() + 20) << "the new level's grass joins the old";
    for (Entity tuft : grass) EXPECT_TRUE(tuft.IsAlive());
    // The entity outlives its object: the tuft was a child of the destroyed tile, so its link now
    // refers to nothing.
    for (Entity tuft : grassOnTiles)
        EXPECT_EQ(tuft.Get<LinkComponent>().View.Get(), nullptr) << "went with its tile";
    EXPECT_EQ(oldPlayer.Get(), nullptr);
    ASSERT_NE(camera.Get(), nullptr) << "unhung before the player went";
    EXPECT_TRUE(Near(camera->Position(), cameraAt));
    EXPECT_EQ(All<EvolutionLevelComponent>().at(0).Get<EvolutionLevelComponent>().Level, 1);
    EXPECT_EQ(All<GameStageComponent>().size(), 1u);
    EXPECT_TRUE(All<DestroyPreviousEvolutionComponent>().empty() &&
                All<CreateNewEvolutionComponent>().empty());

    RunFrame();
    EXPECT_EQ(camera->Parent(), &TransformOf(Player()));
    EXPECT_TRUE(Near(camera->Position(), config->playerConfig.cameraStartPosition));
}

// Parameters: the stage asked for and whether the intro starts.
struct StageCase {
    EGameStage stage;
    bool starts;
};
void PrintTo(const StageCase& c, std::ostream* out) {
    *out << "stage " << static_cast<int>(c.stage);
}
class StageChange : public EvolutionTransition, public ::testing::WithParamInterface<StageCase> {};

TEST_P(StageChange, OnlyAChangeToPlayStartsTheIntroAndEveryChangeIsConsumed) {
    StartEvolution(0, false);
    RunFrame();
    RunFrame();
    // Animation, field of view and position start from values the intro would change, so a stage
    // that leaves them alone can be told from Play.
    ViewOf<PlayerView>(Player()).RunAnimation(true);
    Lens().SetFieldOfView(45);
    TransformOf(Camera()).SetLocalPosition({0, 15, 0});
    const Vector3 cameraAt = TransformOf(Camera()).Position();

    EcsExtensions::SetStage(world, GetParam().stage);
    RunFrame(0);
    EXPECT_FALSE(EcsExtensions::GetGameStage(world).Has<ChangeStageComponent>());
    EXPECT_EQ(Camera().Has<PositionComponent>(), !GetParam().starts);
    EXPECT_EQ(Camera().Has<RotationComponent>(), !GetParam().starts);
    EXPECT_EQ(ViewOf<PlayerView>(Player()).Animator().GetBool(PlayerView::Move), !GetParam().starts);
    // Two seconds reach past the whole intro, a quarter second of waiting and one second of zoom.
    TweenManager::Update(2.0f);
    EXPECT_EQ(Lens().FieldOfView(), GetParam().starts ? 70.0f : 45.0f);
    EXPECT_EQ(Near(TransformOf(Camera()).Position(), cameraAt), !GetParam().starts);
}

INSTANTIATE_TEST_SUITE_P(
    EveryStage, StageChange,
    ::testing::Values(StageCase{EGameStage::Play, true}, StageCase{EGameStage::Pause, false},
                      StageCase{EGameStage::DayEnd, false}, StageCase{EGameStage::Stop, false}),
    ([](const auto& info) {
        // Indexed by the stage's value, so the names must keep the enum's order. The commas
        // between them would split the macro's arguments, hence the parentheses around the lambda.
        constexpr const char* kNames[] = {"Play", "Pause", "DayEnd", "Stop"};  // by value
        return std::string(kNames[static_cast<int>(info.param.stage)]);
    }));

TEST_F(EvolutionTransition, TheIntroZoomsFromSixtyToSeventyAndGivesThePlacementBackAtItsEnd) {
    config->playerConfig.cameraStartPosition = {1, 7, -4};
    config->playerConfig.cameraStartRotation = {45, 10, 0};
    StartEvolution(0, false);
    RunFrame();
    RunFrame();
    TransformOf(Camera()).SetLocalPosition({0, 15, 0});
    // The second pass shows that the intro can run again and restarts the zoom at 60 instead of
    // the 45 set here.
    for (int play = 0; play < 2; ++play) {
        Lens().SetFieldOfView(45);
        EcsExtensions::SetStage(world, EGameStage::Play);
        RunFrame(0);
        TweenManager::Update(0.2f);
        EXPECT_EQ(Lens().FieldOfView(), 45.0f) << "waits a quarter second";
        // Total 0.2501 s: just past the wait, with a margin for rounding, so the zoom has barely
        // left 60. The two half seconds below bring it to its middle and then beyond its end at
        // 1.25 s.
        TweenManager::Update(0.05f + 1e-4f);
        EXPECT_NEAR(Lens().FieldOfView(), 60.0f, 0.01f) << "starts again at 60";
        TweenManager::Update(0.5f);
        EXPECT_GT(Lens().FieldOfView(), 60.0f);
        EXPECT_LT(Lens().FieldOfView(), 70.0f);
        EXPECT_FALSE(Camera().Has<PositionComponent>() || Camera().Has<RotationComponent>())
            << "during the intro";
        // The camera hangs on the player, so its local offset must survive this move although its
        // world x becomes 6.
        TransformOf(Player()).SetPosition({5, 0, 0});  // walks meanwhile

        TweenManager::Update(0.5f);
        const Transform& camera = TransformOf(Camera());
        EXPECT_EQ(Lens().FieldOfView(), 70.0f);
        EXPECT_TRUE(SameRotation(camera.Rotation(), Quaternion::Euler(45, 10, 0)));
        EXPECT_TRUE(Near(camera.LocalPosition(), {1, 7, -4})) << "at its offset from the player";
        ASSERT_TRUE(Camera().Has<PositionComponent>() && Camera().Has<RotationComponent>());
        // Holds the offset, not the world position, which is (6, 7, -4) at this moment.
        EXPECT_TRUE(Near(Camera().Get<PositionComponent>().Value, {1, 7, -4})) << "where the move ended";
        EXPECT_TRUE(SameRotation(Camera().Get<RotationComponent>().Value, camera.Rotation()));
        TransformOf(Player()).SetPosition({0, 0, 0});
    }
}

}  // namespace
}  // namespace sixages::game
