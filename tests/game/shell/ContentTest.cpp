// The delivered content of every age, read as the game reads it: each template that FabricBase lists for a
// kind loads, instantiates and carries every part its view hands out, with its colliders on the layers the
// tile, enemy, combat and pickup triggers filter on. One physics step then shows who meets whom: in play only
// the player's body enters a tile's trigger, the attack range meets an enemy's body (the object carrying its
// view) and the collector a pickable; at the pool's parking position nothing meets anything.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Bounds.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/shell/GameSetup.h"
#include "game/world/config/ConfigLoaders.h"
#include "game/world/config/FabricBase.h"
#include "game/world/config/FxBase.h"
#include "game/world/config/PrefabsBase.h"
#include "game/world/views/CameraView.h"
#include "game/world/views/EnemyView.h"
#include "game/world/views/EnvironmentView.h"
#include "game/world/views/GrassView.h"
#include "game/actors/AnimationCallbacks.h"
#include "game/world/views/PickableView.h"
#include "game/world/views/PlayerView.h"
#include "game/world/views/TileView.h"

namespace sixages::game {
namespace {

// Far from the origin, where the tests place the objects that are in play.
const Vector3 kParking{10000.0f, 0.0f, 0.0f};
// A tile centred on the origin reaches 10 units each way, which is why the walkable-ground test
// samples at 9.5, just inside the edge.
constexpr float kTileSize = 20.0f;

int Layer(const char* name) {
    return PhysicsWorld::Main().Layers().NameToLayer(name);
}

int LayerOf(const Collider& collider) {
    return collider.GetSceneObject().Layer();
}

// Both expectations are non-fatal, so a collider wrong in both respects reports both, each with
// its object's name.
void ExpectTrigger(const Collider& collider, const char* layer) {
    EXPECT_TRUE(collider.IsTrigger()) << collider.GetSceneObject().Name();
    EXPECT_EQ(LayerOf(collider), Layer(layer)) << collider.GetSceneObject().Name();
}

// The player's colliders on the layer "Player".
std::vector<Collider*> PlayerBodies(const SceneObject& player) {
    // Choosing by layer leaves out the attack and collector triggers, which sit on layers of their
    // own. The pointers are valid only while the player object lives, and the list may be empty,
    // so callers assert its size before using it.
    std::vector<Collider*> bodies;
    for (Collider* collider : player.GetComponentsInChildren<Collider>()) {
        if (LayerOf(*collider) == Layer("Player")) {
            bodies.push_back(collider);
        }
    }
    return bodies;
}

// A failed ASSERT returns from this helper only, so the caller's loop still goes on to the next
// template. The same holds for the other checks below.
void CheckTile(SceneObject& object) {
    const auto* view = object.GetComponent<TileView>();
    ASSERT_NE(view, nullptr);
    const Vector3 size = view->GetMesh().GetBounds().Size();
    EXPECT_FLOAT_EQ(size.x, kTileSize);
    EXPECT_FLOAT_EQ(size.z, kTileSize);
    // Stops on an empty list, since the loop below would otherwise pass without having checked
    // anything.
    ASSERT_FALSE(view->TileColliders().empty());
    for (const Ref<Collider>& collider : view->TileColliders()) {
        ExpectTrigger(*collider, "Tile");
    }
    EXPECT_GT(view->Models().GetTransform().ChildCount(), 0) << "dressing";
}

void CheckEnvironment(SceneObject& object) {
    const auto* view = object.GetComponent<EnvironmentView>();
    ASSERT_NE(view, nullptr);
    // The call is itself the check: it passes if the accessor returns without throwing, and the
    // result is not used.
    EXPECT_NO_THROW(view->Surface());
    EXPECT_FALSE(object.GetComponentsInChildren<Light>().empty()) << "each age brings its sun";
}

void CheckPickable(SceneObject& object) {
    const auto* view = object.GetComponent<PickableView>();
    ASSERT_NE(view, nullptr);
    // Looks on the object itself and not among its children, so a collider placed on a child fails
    // here.
    const auto* collider = object.GetComponent<Collider>();
    ASSERT_NE(collider, nullptr) << "the trigger the collector meets sits on the view's object";
    ExpectTrigger(*collider, "Pickable");
    EXPECT_EQ(&view->Collider(), collider);
    EXPECT_NO_THROW(view->GetMesh());
}

// An enemy has two colliders on the same layer, a trigger that notices the player and a solid body
// that the attack meets. Only the trigger flag tells them apart, so both are checked.
void CheckEnemy(SceneObject& object) {
    const auto* view = object.GetComponent<EnemyView>();
    ASSERT_NE(view, nullptr);
    EXPECT_NO_THROW(view->GetNavMeshAgent());
    EXPECT_NO_THROW(view->GetMesh());
    ExpectTrigger(view->TriggerCollider(), "Enemy");
    EXPECT_FALSE(view->BodyCollider().IsTrigger());
    EXPECT_EQ(LayerOf(view->BodyCollider()), Layer("Enemy"));
    EXPECT_EQ(&view->BodyCollider().GetSceneObject(), &object)
        << "the attack finds the view on the body's object";
    const auto animators = object.GetComponentsInChildren<Animator>();
    // With exactly one animator under the object, the view can hand out no other, and the
    // comparison below confirms that it is this one.
    ASSERT_EQ(animators.size(), 1u);
    EXPECT_EQ(&view->Animator(), animators[0]);
    EXPECT_NO_THROW(animators[0]->SetBool(Animator::StringToHash("Run"), true));
    for (const char* trigger : {"Attack", "Block", "KnockedOut", "Walk"}) {
        EXPECT_NO_THROW(animators[0]->SetTrigger(Animator::StringToHash(trigger))) << trigger;
    }
}

void CheckGrass(SceneObject& object) {
    EXPECT_NE(object.GetComponent<GrassView>(), nullptr);
}

// The view is not const here because the animation calls act on it. Its three kinds of collider
// are kept apart by layer: the attack range, the collector and the body.
void CheckPlayer(SceneObject& object) {
    auto* view = object.GetComponent<PlayerView>();
    ASSERT_NE(view, nullptr);
    EXPECT_NO_THROW(view->RunAnimation(true));
    EXPECT_NO_THROW(view->AttackAnimation());
    EXPECT_NO_THROW(view->BlockAnimation());
    EXPECT_NO_THROW(view->GrabAnimation());
    ExpectTrigger(view->Collider(), "PlayerAttack");
    ExpectTrigger(view->Collector(), "Collector");
    EXPECT_NO_THROW(view->MeshTransform());
    EXPECT_NO_THROW(view->ShootEffect());
    // Searched on the animator's own object, not on the player's root, since that is where the
    // clip's events arrive.
    const auto* receiver = view->Animator().GetSceneObject().GetComponent<PlayerEventReceiverView>();
    EXPECT_NE(receiver, nullptr) << "the attack clip's blow reaches the view from the animated model";
    const std::vector<Collider*> bodies = PlayerBodies(object);
    ASSERT_EQ(bodies.size(), 1u) << "one body, the collider that enters tile triggers";
    EXPECT_FALSE(bodies[0]->IsTrigger());
}

// Serves as both the table of checks and the list of kinds: the parking test walks the same map
// and ignores the functions. A kind without an entry here is covered by neither test.
const std::map<EFabricsName, std::function<void(SceneObject&)>> kChecks{
    {EFabricsName::Tile, CheckTile},   {EFabricsName::Pickable, CheckPickable},
    {EFabricsName::Enemy, CheckEnemy}, {EFabricsName::Player, CheckPlayer},
    {EFabricsName::Grass, CheckGrass}, {EFabricsName::Environment, CheckEnvironment}};

// The colliders whose trigger-enter events one physics step delivered, by the collider that received them.
class Contacts {
public:
    // The handler captures this, so a Contacts object must stay where it is once it watches
    // something. Subscriptions are stored because they have to last through the physics step.
    void Watch(const Collider& collider) {
        const Collider* receiver = &collider;
        subscriptions_.push_back(collider.OnTriggerEnter().Subscribe(
            [this, receiver](const Ref<Collider>& other) { met_[receiver].insert(other.Get()); }));
    }
    // Not const because operator[] adds an empty set for a receiver that met nothing, which lets
    // callers compare the result without a separate lookup.
    const std::set<const Collider*>& Of(const Collider& receiver) { return met_[&receiver]; }
    // Counts pairs of receiver and other collider. Two watched colliders that each report the
    // other add 2, while repeated events for one pair add 1.
    int Total() const {
        int total = 0;
        for (const auto& [receiver, others] : met_) total += static_cast<int>(others.size());
        return total;
    }

private:
    std::vector<DisposablePtr> subscriptions_;
    std::map<const Collider*, std::set<const Collider*>> met_;
};

// Parameter: the level index.
class AgeContent : public ::testing::TestWithParam<int> {
protected:
    // Runs once, before any fixture of the suite is built, so the engine and the game's types are
    // ready before templates are instantiated.
    static void SetUpTestSuite() {
        InitializeEngine(SIXAGES_ASSETS_DIR);
        RegisterGameTypes();
    }

    // Throws when the level does not list the kind, so a gap in the content fails the test by name
    // instead of passing as an empty loop. An index past the last level throws too, from at().
    const std::vector<TemplateRef>& Templates(EFabricsName kind) const {
        for (const FabricBase::Prefab& entry :
             fabric_.levels.at(static_cast<std::size_t>(GetParam())).Prefab) {
            if (entry.Name == kind)
                return entry.Templates;
        }
        throw std::runtime_error("no " + std::string(ToString(kind)));
    }
    // The object is created in the fixture's own scene, so the reference is good only until that
    // scene goes or the object is destroyed.
    SceneObject& Make(const TemplateRef& ref, Vector3 position = Vector3::Zero()) {
        InstantiateParams params;
        params.scene = &scene_;
        params.position = position;
        return PrefabLibrary::Main().Load(ref.path)->Instantiate(params);
    }
    SceneObject& Make(EFabricsName kind, Vector3 position = Vector3::Zero()) {
        return Make(Templates(kind).front(), position);
    }

    FabricBase fabric_ = LoadFabricBase(SIXAGES_ASSETS_DIR);
    Scene scene_{"Content"};
};

TEST_P(AgeContent, EveryKindInstantiatesWithThePartsItsViewHandsOut) {
    for (const auto& [kind, check] : kChecks) {
        for (const TemplateRef& ref : Templates(kind)) {
            // Adds the template's path to any failure inside the check, which would not otherwise
            // say which template it was given.
            SCOPED_TRACE(ref.path);
            check(Make(ref));
        }
    }
    EXPECT_GE(Templates(EFabricsName::Tile).size(), 2u);
}

TEST_P(AgeContent, EveryTileGivesTheEnvironmentAWalkableGroundToItsEdges) {
    for (const TemplateRef& ref : Templates(EFabricsName::Tile)) {
        SCOPED_TRACE(ref.path);
        SceneObject& environment = Make(EFabricsName::Environment);
        SceneObject& tile = Make(ref);
        // The tile has to be under the environment before the surface is built, as the environment
        // itself brings no tile.
        tile.GetTransform().SetParent(&environment.GetTransform(), true);
        environment.GetComponent<EnvironmentView>()->Surface().BuildNavMesh();
        for (const Vector3 edge :
             {Vector3{9.5f, 0, 0}, Vector3{-9.5f, 0, 0}, Vector3{0, 0, 9.5f}, Vector3{0, 0, -9.5f}}) {
            // The search starts 1 unit above the point and reaches 50 units, so it finds almost
            // any ground. The distance below is the real test: for the edge at x = 9.5, ground
            // ending at x = 9 is 0.5 away and passes, while ground ending at x = 7 is 2.5 away and
            // fails.
            const auto found = NavMesh::SamplePosition(edge + Vector3{0, 1, 0}, 50.0f, NavMesh::AllAreas);
            ASSERT_TRUE(found.has_value());
            EXPECT_LT((*found - edge).Magnitude(), 1.5f) << "at " << edge.x << ", " << edge.z;
        }
        // Takes the tile along as its child. It must be gone at once, or the next tile could pass
        // on this one's ground.
        DestroyImmediate(environment);
    }
}

TEST_P(AgeContent, InPlayOnlyTheBodyEntersTilesAndTheAttackMeetsOnlyEnemyBodies) {
    // The tile and player stand at the origin, the enemy 1.5 units along x and the pickable 0.5
    // along z, so one step brings every expected pair together.
    const auto& tile = *Make(EFabricsName::Tile).GetComponent<TileView>();
    auto& player = *Make(EFabricsName::Player).GetComponent<PlayerView>();
    const auto& enemy = *Make(EFabricsName::Enemy, {1.5f, 0, 0}).GetComponent<EnemyView>();
    const auto& pickable = *Make(EFabricsName::Pickable, {0, 0, 0.5f}).GetComponent<Collider>();
    const std::vector<Collider*> bodies = PlayerBodies(player.GetSceneObject());
    ASSERT_EQ(bodies.size(), 1u);
    const Collider* body = bodies.front();
    // Watching has to start before the step, because enter events are delivered during it.
    Contacts contacts;
    for (const Ref<Collider>& trigger : tile.TileColliders()) contacts.Watch(*trigger);
    contacts.Watch(player.Collider());
    contacts.Watch(player.Collector());
    contacts.Watch(enemy.TriggerCollider());

    PhysicsWorld::Main().Step();

    // Comparing whole sets proves two things at once: the body did enter, and nothing else did.
    const std::set<const Collider*> onlyBody{body};
    EXPECT_EQ(contacts.Of(*tile.TileColliders().front()), onlyBody);
    EXPECT_EQ(contacts.Of(enemy.TriggerCollider()), onlyBody) << "the enemy notices the player's body only";
    // The enemy's trigger shares the layer of its body and is just as near, yet it must not appear
    // here.
    EXPECT_EQ(contacts.Of(player.Collider()), std::set<const Collider*>{&enemy.BodyCollider()});
    EXPECT_EQ(contacts.Of(player.Collector()), std::set<const Collider*>{&pickable});
}

TEST_P(AgeContent, ObjectsParkedTogetherTouchNothing) {
    Make(EFabricsName::Player);
    Make(EFabricsName::Tile);
    Contacts contacts;
    for (const auto& [kind, check] : kChecks) {
        // The player is already in the scene at the origin, and neither it nor the environment is
        // placed at the parking position.
        if (kind == EFabricsName::Player || kind == EFabricsName::Environment)
            continue;
        for (const TemplateRef& ref : Templates(kind)) {
            // Two copies of each template share one point, so objects of the same kind overlap as
            // well as objects of different kinds.
            for (int copy = 0; copy < 2; ++copy) {
                // Watches every collider of the copy, solid ones and those on children included,
                // so a contact on any part of it counts.
                for (Collider* collider : Make(ref, kParking).GetComponentsInChildren<Collider>()) {
                    contacts.Watch(*collider);
                }
            }
        }
    }

    PhysicsWorld::Main().Step();

    EXPECT_EQ(contacts.Total(), 0);
}

// The upper bound is excluded, so the parameter runs from 0 to kLevelCount - 1. Names count from
// one: index 0 becomes "Age1".
INSTANTIATE_TEST_SUITE_P(SixAges, AgeContent, ::testing::Range(0, kLevelCount),
                         [](const auto& info) { return "Age" + std::to_string(info.param + 1); });

// The templates shared by every age: the camera of PrefabsBase and the effects of FxBase.
class SharedContent : public ::testing::Test {
protected:
    // Repeats the setup of the other suite because either may run alone under a test filter. In a
    // full run both calls are therefore made twice in one process.
    static void SetUpTestSuite() {
        InitializeEngine(SIXAGES_ASSETS_DIR);
        RegisterGameTypes();
    }
    SceneObject& Make(const TemplateRef& ref) {
        InstantiateParams params;
        params.scene = &scene_;
        return PrefabLibrary::Main().Load(ref.path)->Instantiate(params);
    }

    Scene scene_{"Shared"};
};

TEST_F(SharedContent, TheMainCameraCarriesItsCameraAndPostProcessingVolume) {
    const auto* view = Make(LoadPrefabsBase(SIXAGES_ASSETS_DIR).Get("MainCamera")).GetComponent<CameraView>();
    ASSERT_NE(view, nullptr);
    EXPECT_NO_THROW(view->Camera());
    EXPECT_NO_THROW(view->PostProcessVolume());
}

TEST_F(SharedContent, EveryEffectIsAParticleSystem) {
    // Kept in a local so that the list outlives the loop that walks it.
    const FxBase effects = LoadFxBase(SIXAGES_ASSETS_DIR);
    for (const FxBase::Fx& fx : effects.Fxs) {
        EXPECT_NE(Make(fx.ParticleSystem).GetComponent<ParticleSystem>(), nullptr) << fx.Name;
    }
}

}  // namespace
}  // namespace sixages::game
