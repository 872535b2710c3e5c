// Enemies, combat and collecting on the real content of the first and fifth ages, in the game scene as the
// program runs it headless: the systems are reached through the game scene's container, and where a case
// needs a state that play reaches only by chance (a distance just inside a threshold, three enemies queued
// at once) it is set up on the real entities and views, then one system or a few frames run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/di/Context.h"
#include "engine/di/SignalBus.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TintFlash.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/actors/AnimationCallbacks.h"
#include "game/actors/CombatSystems.h"
#include "game/actors/EnemySystems.h"
#include "game/simulation/EcsExtensions.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/PlacementComponents.h"
#include "game/simulation/components/SceneRefComponents.h"
#include "game/simulation/components/TileComponents.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"
#include "game/simulation/signals/GameSignals.h"
#include "game/simulation/systems/EntitySystems.h"
#include "game/world/views/EnemyView.h"
#include "game/world/views/PickableView.h"
#include "game/world/views/PlayerView.h"

namespace sixages::game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class PlayLevel : public GameSceneFixture {
protected:
    PlayLevel() : GameSceneFixture(11) {}

    // The game scene of `level` after its intro, with every laid-out tile populated and its enemies
    // switched on; the kill and collect signals counted.
    void Start(int level = 0) {
        ProjectContext::Get()
            .GetContainer()
            .Resolve<ICommonPlayerDataService<CommonPlayerData>>()
            ->GetData()
            ->CurrentLevel = level;
        SignalBus& bus = ProjectContext::Get().GetContainer().GetSignalBus();
        kills = bus.Subscribe<SignalKilledEnemies>([this](const SignalKilledEnemies& s) {
            killSignals.push_back(s.KilledCount);
        });
        collects = bus.Subscribe<SignalCollectResource>([this](const SignalCollectResource& s) {
            collectSignals.push_back(s.AmountResource);
        });
        game = &LoadGameScene(loop, kFrame);
        world = game->GetContainer().Resolve<World>().get();
        Frames(2);
        EcsExtensions::StartPlay(*world);
        Frames(90);
    }
    void TearDown() override {
        kills->Dispose();
        collects->Dispose();
        GameSceneFixture::TearDown();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame(kFrame);
    }
    template <class S>
    S& System() {
        return *game->GetContainer().Resolve<S>();
    }

    std::vector<Entity> EnemiesInPlay() {
        std::vector<Entity> out;
        for (Entity e : world->GetFilter<Inc<EnemyComponent, LinkComponent>, Exc<IsAvailable>>().Each()) {
            out.push_back(e);
        }
        return out;
    }
    static EnemyView& View(Entity enemy) { return dynamic_cast<EnemyView&>(*enemy.Get<LinkComponent>().View); }
    Entity Player() { return All<PlayerComponent, LinkComponent>(*world).at(0); }
    PlayerView& PlayerViewOf() { return dynamic_cast<PlayerView&>(*Player().Get<LinkComponent>().View); }
    // The enemy's current state on its base layer is `state`.
    static bool InState(Entity enemy, const char* state) {
        return View(enemy).Animator().GetCurrentAnimatorStateInfo(0).nameHash == Animator::StringToHash(state);
    }
    // Back in its chase: no attack pending, the running state reached.
    static void Settle(Entity enemy) {
        Animator& animator = View(enemy).Animator();
        animator.ResetTrigger(EnemyView::Attack);
        animator.SetBool(EnemyView::Run, true);
        for (int i = 0; i < 8; ++i) animator.Advance(0.25f);
    }
    // Where the enemy's next transition leads, or its state when there is none.
    static int Heading(Entity enemy) {
        Animator& animator = View(enemy).Animator();
        animator.Advance(0.001f);
        return animator.IsInTransition(0) ? animator.GetNextAnimatorStateInfo(0).nameHash
                                          : animator.GetCurrentAnimatorStateInfo(0).nameHash;
    }
    // Queues the enemies' bodies as the player's targets, oldest first.
    void Queue(const std::vector<Entity>& enemies) {
        auto& targets = Player().Get<PlayerTargetsComponent>();
        for (Entity enemy : enemies) targets.Enemies2.push_back(Ref<Collider>(View(enemy).BodyCollider()));
    }
    // One attack tick: just over the period, then the tick system alone.
    void Tick() {
        Time::BeginFrame(0.31f);
        System<PlayerAttackingSystem>().Run();
    }
    std::vector<Entity> Struck(const std::vector<Entity>& enemies) {
        std::vector<Entity> out;
        for (Entity e : enemies) {
            if (e.Has<EnemyHitComponent>()) out.push_back(e);
        }
        return out;
    }

    Context* game = nullptr;
    World* world = nullptr;
    DisposablePtr kills;
    DisposablePtr collects;
    std::vector<int> killSignals;
    std::vector<int> collectSignals;
};

TEST_F(PlayLevel, EnemiesAreSwitchedOnAndWanderWithinFiveUnitsInEveryDirection) {
    Start();
    const std::vector<Entity> enemies = EnemiesInPlay();
    ASSERT_GE(enemies.size(), 3u);
    float lowest = 0.0f;
    float highest = 0.0f;
    for (int round = 0; round < 100; ++round) {
        for (Entity e : enemies) e.Del<EnemyMovingComponent>();
        System<EnemyBrainSystem>().Run();
        for (Entity e : enemies) {
            ASSERT_TRUE(View(e).GetNavMeshAgent().IsOnNavMesh());
            ASSERT_TRUE(e.Has<EnemyMovingComponent>()) << "every idle enemy on the mesh gets a point";
            const Vector3 offset = e.Get<EnemyMovingComponent>().Direction - View(e).GetTransform().Position();
            EXPECT_LE(offset.Magnitude(), EnemyBrainSystem::kWanderRadius + 1e-4f);
            lowest = std::min(lowest, offset.y);
            highest = std::max(highest, offset.y);
        }
    }
    EXPECT_LT(lowest, -2.0f) << "points below the ground too";
    EXPECT_GT(highest, 2.0f) << "and above it";
}

// The first enemy in the Filter that is walking, or off the mesh, ends the scan for the frame.
TEST_F(PlayLevel, TheWanderScanStopsAtAWalkingOrOffMeshFirstEnemy) {
    Start();
    const struct {
        const char* name;
        void (*block)(Entity);
    } cases[] = {
        {"walking", [](Entity e) { e.Get<EnemyMovingComponent>(); }},
        {"off the mesh", [](Entity e) { View(e).GetNavMeshAgent().SetEnabled(false); }},
    };
    for (const auto& c : cases) {
        const std::vector<Entity> enemies = EnemiesInPlay();
        ASSERT_GE(enemies.size(), 2u);
        for (Entity e : enemies) {
            e.Del<EnemyMovingComponent>();
            View(e).GetNavMeshAgent().SetEnabled(true);
        }
        c.block(enemies.front());
        System<EnemyBrainSystem>().Run();
        for (std::size_t i = 1; i < enemies.size(); ++i) {
            EXPECT_FALSE(enemies[i].Has<EnemyMovingComponent>()) << c.name << ": enemy " << i;
        }
    }
}

// Arrival counts within the stopping distance + 0.1, the attack within the stopping distance + 1; both are
// set from the distance the agent has left, so each case sits just inside or just outside.
TEST_F(PlayLevel, ArrivalAndAttackHaveTheirOwnReachOverTheStoppingDistance) {
    Start();
    const Entity enemy = EnemiesInPlay().front();
    NavMeshAgent& agent = View(enemy).GetNavMeshAgent();
    const Vector3 at = agent.GetTransform().Position();
    Transform& player = PlayerViewOf().GetTransform();
    player.SetPosition(at + Vector3{2.5f, 0.0f, 0.0f});
    enemy.Get<CombatComponent>();
    const struct {
        float slack;
        bool arrived;
        bool attacks;
    } cases[] = {{-0.02f, true, true}, {0.02f, false, true}, {0.5f, false, true}, {0.92f, false, true},
                 {0.98f, false, true}, {1.02f, false, false}};
    for (const auto& c : cases) {
        agent.SetStoppingDistance(0.0f);
        System<CombatDetectionSystem>().Run();
        const float remaining = agent.RemainingDistance();
        ASSERT_GT(remaining, 1.5f);
        // Arrival: remaining <= stopping + 0.1, so stopping = remaining - 0.1 - slack.
        agent.SetStoppingDistance(remaining - EnemyMoveSystem::kArrivalSlack - c.slack);
        enemy.Get<EnemyMovingComponent>();
        System<EnemyMoveSystem>().Run();
        EXPECT_EQ(!enemy.Has<EnemyMovingComponent>(), c.arrived) << "slack " << c.slack;
        // Attack: remaining < stopping + 1, so stopping = remaining - 1 + (1 - slack) puts it 1 - slack in.
        Settle(enemy);
        agent.SetStoppingDistance(remaining - CombatDetectionSystem::kAttackReach + (1.0f - c.slack));
        System<CombatDetectionSystem>().Run();
        EXPECT_EQ(Heading(enemy) == Animator::StringToHash("Attack"), c.attacks) << "slack " << c.slack;
    }
}

TEST_F(PlayLevel, AFightingEnemyChasesOnAfterThePlayerLeavesItsSenses) {
    Start();
    const Entity enemy = EnemiesInPlay().front();
    Transform& player = PlayerViewOf().GetTransform();
    const Vector3 home = player.Position();
    player.SetPosition(View(enemy).GetTransform().Position());
    Frames(3);
    ASSERT_TRUE(enemy.Has<CombatComponent>()) << "the player entered its senses";
    player.SetPosition(View(enemy).GetTransform().Position() + Vector3{9.0f, 0.0f, 0.0f});
    Frames(3);
    EXPECT_TRUE(enemy.Has<CombatComponent>());
    EXPECT_TRUE(View(enemy).Animator().GetBool(EnemyView::Run)) << "the next chase step runs again";
    EXPECT_LT(Vector3::Distance(View(enemy).GetNavMeshAgent().Destination(), player.Position()), 1.0f);
    player.SetPosition(home);
}

// One signal per knock-out; the enemy is free for the spawner at once, and its animation plays on until
// leaving the knock-out state parks it.
TEST_F(PlayLevel, AKnockOutCountsOneKillFreesTheEnemyAtOnceAndParksItWhenItsAnimationEnds) {
    Start();
    const Entity enemy = EnemiesInPlay().front();
    const Vector3 where = View(enemy).GetTransform().Position();
    enemy.Get<EnemyDefendComponent>();
    Frames(1);
    EXPECT_EQ(killSignals, std::vector<int>{1});
    EXPECT_TRUE(enemy.Has<IsAvailable>());
    EXPECT_FALSE(View(enemy).BodyCollider().Enabled());
    EXPECT_FALSE(View(enemy).GetNavMeshAgent().Enabled());
    EXPECT_EQ(View(enemy).GetTransform().Parent(), nullptr) << "detached from its tile";
    Frames(10);
    EXPECT_TRUE(InState(enemy, "KnockedOut"));
    EXPECT_LT(Vector3::Distance(View(enemy).GetTransform().Position(), where), 0.5f) << "still where it fell";
    Frames(60);
    EXPECT_EQ(View(enemy).GetTransform().Position(), kParkingPosition) << "parked after the knock-out";
    EXPECT_EQ(killSignals, std::vector<int>{1});
}

// An enemy handed out again starts fresh, however it left play, and its repeated subscriptions change
// nothing: noticing the player once more puts it in combat once, and a knock-out is one kill.
TEST_F(PlayLevel, AnEnemyHandedOutAgainStartsFreshAndItsRepeatedSubscriptionsAreHarmless) {
    Start();
    const Entity enemy = EnemiesInPlay().front();
    for (int life = 0; life < 3; ++life) {
        enemy.Get<CombatComponent>();
        enemy.Get<EnemyHitComponent>();
        enemy.Get<EnemyMovingComponent>().Direction = {500.0f, 0.0f, 500.0f};
        enemy.Get<IsAvailable>();
        Frames(1);
        enemy.Del<IsAvailable>();  // as the spawner hands it out
        enemy.Get<IsNewEnemyComponent>();
        Frames(1);
        EXPECT_FALSE(enemy.Has<CombatComponent>()) << "life " << life;
        EXPECT_FALSE(enemy.Has<EnemyHitComponent>()) << "life " << life;
        const Vector3 stale{500.0f, 0.0f, 500.0f};
        EXPECT_FALSE(enemy.Has<EnemyMovingComponent>() && enemy.Get<EnemyMovingComponent>().Direction == stale)
            << "life " << life;
    }
    PlayerViewOf().HitEnemy();  // a blow lands: nothing is marked, so nothing falls
    Frames(2);
    EXPECT_TRUE(killSignals.empty());
    PlayerViewOf().GetTransform().SetPosition(View(enemy).GetTransform().Position());
    Frames(3);
    EXPECT_TRUE(enemy.Has<CombatComponent>());
    enemy.Get<EnemyDefendComponent>();
    Frames(1);
    EXPECT_EQ(killSignals, std::vector<int>{1});
}

// An evolution destroys the player's entity at once and its view only at the end of the frame: a blow or a
// state exit of the view's animator in that frame finds no entity and changes nothing.
TEST_F(PlayLevel, ThePlayersViewLetsItsAnimationGoOnceItsEntityIsGone) {
    Start();
    PlayerView& view = PlayerViewOf();
    Player().Destroy();
    EXPECT_NO_THROW(view.HitEnemy());
    EXPECT_NO_THROW(view.DeleteTarget());
}

TEST_F(PlayLevel, TwoEnemiesEnteringTheAttackRangeBeforeOneRunQueueOnlyTheLast) {
    Start();
    std::vector<Entity> enemies = EnemiesInPlay();
    ASSERT_GE(enemies.size(), 2u);
    const Vector3 at = PlayerViewOf().GetTransform().Position();
    for (Entity e : enemies) View(e).GetTransform().SetPosition(at + Vector3{30.0f, 0.0f, 30.0f});
    Frames(2);
    auto& targets = Player().Get<PlayerTargetsComponent>();
    targets.Enemies2.clear();
    for (int i = 0; i < 2; ++i) {
        View(enemies[i]).GetNavMeshAgent().SetEnabled(false);  // held where they are put
        View(enemies[i]).GetTransform().SetPosition(at + Vector3{0.5f * static_cast<float>(i), 0.0f, 0.5f});
    }
    loop.RunFrame(FrameLoop::kFixedStep);  // one physics step: both enter; then one run
    ASSERT_EQ(targets.Enemies2.size(), 1u);
    const Collider* queued = targets.Enemies2.front().Get();
    EXPECT_TRUE(queued == &View(enemies[0]).BodyCollider() || queued == &View(enemies[1]).BodyCollider());
}

// The tick fires once more than 0.3 s have gathered (0.15 + 0.15 is exactly 0.3 in float) and starts over.
TEST_F(PlayLevel, TheAttackTickFiresOnlyAboveItsPeriodAndStartsOverFromZero) {
    Start();
    const Entity player = Player();
    PlayerAttackingSystem& ticks = System<PlayerAttackingSystem>();
    const auto frame = [&](float dt) {
        player.Get<PlayerTargetsComponent>().Enemies2.assign(1, Ref<Collider>());
        player.Del<PlayerAttackComponent>();
        Time::BeginFrame(dt);
        ticks.Run();
        return player.Has<PlayerAttackComponent>();
    };
    Tick();  // whatever has gathered so far
    const struct {
        float dt;
        bool fires;
    } frames[] = {{0.15f, false}, {0.15f, false}, {0.001f, true}, {0.15f, false}, {0.15f, false}, {0.2f, true},
                  {0.31f, true}};
    for (const auto& f : frames) EXPECT_EQ(frame(f.dt), f.fires) << f.dt;
}

TEST_F(PlayLevel, AMeleeTickStrikesEveryQueuedEnemyAndOneAttackFellsThemAll) {
    Start();
    std::vector<Entity> enemies = EnemiesInPlay();
    ASSERT_GE(enemies.size(), 3u);
    enemies.resize(3);
    ASSERT_EQ(Player().Get<PlayerClassComponent>().PlayerClass, EPlayerClass::Melee);
    Player().Get<PlayerTargetsComponent>().Enemies2.clear();
    Queue(enemies);
    Tick();
    EXPECT_EQ(Struck(enemies), enemies);
    EXPECT_TRUE(Player().Get<PlayerTargetsComponent>().Enemies2.empty());
    EXPECT_TRUE(Player().Has<PlayerAttackComponent>());
    Frames(60);  // the attack clip reaches its blow
    for (Entity e : enemies) EXPECT_TRUE(e.Has<IsAvailable>());
    EXPECT_EQ(killSignals, std::vector<int>(3, 1));
}

TEST_F(PlayLevel, AGunfireTickTakesOneTargetAndTheNextOnlyAfterItsAttackEnds) {
    Start(4);
    std::vector<Entity> enemies = EnemiesInPlay();
    ASSERT_GE(enemies.size(), 3u);
    enemies.resize(3);
    const Entity player = Player();
    ASSERT_EQ(player.Get<PlayerClassComponent>().PlayerClass, EPlayerClass::Gunfire);
    Frames(60);  // any attack under way ends and re-arms the gate
    ASSERT_TRUE(player.Has<PlayerLookNewTargetComponent>());
    player.Get<PlayerTargetsComponent>().Enemies2.clear();
    Queue(enemies);
    Tick();
    EXPECT_EQ(Struck(enemies), std::vector<Entity>{enemies[0]});
    EXPECT_FALSE(player.Has<PlayerLookNewTargetComponent>());
    Tick();
    EXPECT_EQ(Struck(enemies), std::vector<Entity>{enemies[0]}) << "no new target until the attack ends";
    player.Get<PlayerTargetsComponent>().Enemies2.clear();  // the others wait until the gate is back
    ParticleSystem& shot = PlayerViewOf().ShootEffect();
    for (int i = 0; i < 40 && !enemies[0].Has<EnemyDefendComponent>(); ++i) Frames(1);
    ASSERT_TRUE(enemies[0].Has<EnemyDefendComponent>()) << "the shot lands";
    EXPECT_TRUE(shot.IsPlaying());
    Frames(1);
    EXPECT_GT(shot.ParticleCount(), 0) << "the muzzle flash shows";
    Frames(40);  // the knock-out, and the attack state is left
    EXPECT_TRUE(enemies[0].Has<IsAvailable>());
    ASSERT_TRUE(player.Has<PlayerLookNewTargetComponent>()) << "leaving the attack re-arms the gate";
    player.Get<PlayerTargetsComponent>().Enemies2.assign(
        {Ref<Collider>(View(enemies[1]).BodyCollider()), Ref<Collider>(View(enemies[2]).BodyCollider())});
    Tick();
    EXPECT_EQ(Struck({enemies[1], enemies[2]}), std::vector<Entity>{enemies[1]});
}

// After a strike the player goes back to what it did before: standing (its idle clip plays on) or running.
TEST_F(PlayLevel, AfterAStrikeThePlayerReturnsToIdleOrRun) {
    Start();
    Player().Get<PlayerTargetsComponent>().Enemies2.clear();
    PlayerView& view = PlayerViewOf();
    Animator& animator = view.Animator();
    const Transform& arm = view.GetSceneObject().Find("Model/Body/ArmR")->GetTransform();
    // Standing, running, and stopping in the middle of the strike.
    for (const auto& [before, moving] :
         {std::pair{false, false}, std::pair{true, true}, std::pair{true, false}}) {
        SCOPED_TRACE(std::string(before ? "running" : "standing") + (moving ? " on" : " still"));
        view.RunAnimation(before);
        Frames(30);
        view.AttackAnimation();
        Frames(12);
        view.RunAnimation(moving);
        Frames(48);
        const char* base = moving ? "Run" : "Idle";
        EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).nameHash, Animator::StringToHash(base));
        EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(1).nameHash, Animator::StringToHash("None"));
        const Quaternion start = arm.LocalRotation();
        float swing = 0.0f;
        for (int i = 0; i < 40; ++i) {
            Frames(1);
            swing = std::max(swing, Quaternion::Angle(start, arm.LocalRotation()));
        }
        EXPECT_GT(swing, 1.0f) << "the arm moves with the " << base << " clip";
    }
}

// Marked enemies fall only at the attack clip's blow, and wherever they have gone by then.
TEST_F(PlayLevel, MarkedEnemiesFallOnlyAtTheBlowWhereverTheyStand) {
    Start();
    const Entity enemy = EnemiesInPlay().front();
    View(enemy).GetTransform().SetPosition(PlayerViewOf().GetTransform().Position() + Vector3{12.0f, 0.0f, 0.0f});
    View(enemy).HitEnemy();
    Player().Get<PlayerTargetsComponent>().Enemies2.clear();
    Frames(120);
    EXPECT_FALSE(enemy.Has<IsAvailable>()) << "no blow, no fall";
    EXPECT_TRUE(killSignals.empty());
    // The attack clip's event, through the receiver on the player's model.
    PlayerViewOf().GetSceneObject().GetComponentInChildren<PlayerEventReceiverView>()->HitEnemy();
    Frames(2);
    EXPECT_TRUE(enemy.Has<IsAvailable>());
    EXPECT_EQ(killSignals, std::vector<int>{1});
}

// The effects are parts of the pooled templates, asleep until played and asleep again once over.
TEST_F(PlayLevel, ABlowFlashesAndSparksTheEnemyItsKnockOutLeavesAPuffAndAPickupPops) {
    Start();
    const Entity enemy = EnemiesInPlay().front();
    SceneObject& body = View(enemy).GetSceneObject();
    auto* glow = body.GetComponent<TintFlash>();
    auto* sparks = body.Find("Sparks")->GetComponent<ParticleSystem>();
    auto* puff = body.Find("Puff")->GetComponent<ParticleSystem>();
    ASSERT_TRUE(glow && sparks && puff);
    EXPECT_FALSE(glow->Enabled() || sparks->Enabled() || puff->Enabled()) << "asleep while waiting";
    Player().Get<PlayerTargetsComponent>().Enemies2.clear();
    View(enemy).HitEnemy();
    PlayerViewOf().GetSceneObject().GetComponentInChildren<PlayerEventReceiverView>()->HitEnemy();
    Frames(2);
    EXPECT_TRUE(glow->IsFlashing());
    EXPECT_GT(sparks->ParticleCount(), 0);
    const Vector3 fell = View(enemy).GetTransform().Position();
    for (int i = 0; i < 120 && View(enemy).GetTransform().Position() != kParkingPosition; ++i) Frames(1);
    ASSERT_EQ(View(enemy).GetTransform().Position(), kParkingPosition) << "the knock-out ends in the pool";
    EXPECT_GT(puff->ParticleCount(), 0) << "the puff shows where it vanished";
    Frames(60);
    EXPECT_FALSE(glow->Enabled() || sparks->Enabled() || puff->Enabled()) << "asleep again";
    EXPECT_NE(fell, kParkingPosition);

    const Entity pickable =
        world->GetFilter<Inc<PickableComponent, LinkComponent>, Exc<IsAvailable>>().GetEntity(0);
    SceneObject& item = dynamic_cast<PickableView&>(*pickable.Get<LinkComponent>().View).GetSceneObject();
    pickable.Get<CollectComponent>();
    Frames(2);
    for (const char* part : {"Pop", "Pop/Bits"}) {
        EXPECT_GT(item.Find(part)->GetComponent<ParticleSystem>()->ParticleCount(), 0) << part;
    }
}

TEST_F(PlayLevel, APickableTouchedByTheCollectorIsCollectedOnceAndParked) {
    Start();
    const Entity pickable =
        world->GetFilter<Inc<PickableComponent, LinkComponent>, Exc<IsAvailable>>().GetEntity(0);
    Transform& view = pickable.Get<LinkComponent>().View->GetTransform();
    view.SetPosition(PlayerViewOf().GetTransform().Position());
    for (int i = 0; i < 4 && collectSignals.empty(); ++i) loop.RunFrame(FrameLoop::kFixedStep);
    EXPECT_EQ(collectSignals, std::vector<int>{1});
    EXPECT_TRUE(pickable.Has<IsAvailable>());
    EXPECT_FLOAT_EQ(PlayerViewOf().Animator().GetLayerWeight(2), 1.0f) << "the grab plays";
    Frames(2);
    EXPECT_EQ(view.Position(), kParkingPosition);
    EXPECT_EQ(collectSignals, std::vector<int>{1});
}

}  // namespace
}  // namespace sixages::game
