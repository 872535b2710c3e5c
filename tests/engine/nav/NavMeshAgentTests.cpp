/*
 * Walks agents over a freshly built mesh in simulated time and checks where they stand, how fast
 * they move and whether they are on the mesh. The fixture builds the obstacle scene and its mesh
 * before a test creates agents, and frames then pass by calling Update on the shared NavWorld with
 * a fixed 1/60 s. Checks placed before a step cover what a call does at once; those after it cover
 * what an update does.
 */
#include <gtest/gtest.h>

#include "NavTestScene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"

namespace sixages {
namespace {

using test::NavTestScene;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrameLimit = 1200;  // 20 s, enough for any walk across the 60 x 60 ground

// Inside the unnamed namespace this fixture hides the component of the same name, so the component
// has to be written sixages::NavMeshAgent.
class NavMeshAgent : public ::testing::Test {
protected:
    void SetUp() override {
        world_.AddObstacleGround();
        world_.surface.BuildNavMesh();
    }

    sixages::NavMeshAgent& MakeAgent(Vector3 position) {
        SceneObject& object = world_.scene.CreateObject("Agent");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<sixages::NavMeshAgent>();
    }

    // An agent off the mesh reports a remaining distance of 0 and so counts as arrived too; check
    // IsOnNavMesh first where that matters.
    static bool Arrived(const sixages::NavMeshAgent& agent) {
        return agent.RemainingDistance() <= agent.StoppingDistance() + 0.1f;
    }

    // Steps frames until the agent has arrived; the number of frames taken, or -1 past the limit.
    static int WalkUntilArrived(const sixages::NavMeshAgent& agent, int limit = kFrameLimit) {
        // Counting from 1 keeps success apart from failure: arrival in the first frame gives 1, so
        // callers can test for a result above 0.
        for (int frame = 1; frame <= limit; ++frame) {
            NavWorld::Main().Update(kFrame);
            if (Arrived(agent)) {
                return frame;
            }
        }
        return -1;
    }

    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            NavWorld::Main().Update(kFrame);
        }
    }

    NavTestScene world_;
};

TEST_F(NavMeshAgent, ReachesItsDestinationAroundObstaclesWithinItsStoppingDistance) {
    for (const float stoppingDistance : {0.0f, 2.0f}) {
        SCOPED_TRACE(stoppingDistance);
        sixages::NavMeshAgent& agent = MakeAgent({-10.0f, 0.0f, 2.0f});
        agent.SetStoppingDistance(stoppingDistance);
        const Vector3 destination{10.0f, 0.0f, 2.0f};  // behind the wall across x = 0
        ASSERT_TRUE(agent.SetDestination(destination));
        EXPECT_FALSE(Arrived(agent));

        ASSERT_GT(WalkUntilArrived(agent), 0);
        Step(60);  // braking comes to rest without leaving the stopping distance

        const Vector3 at = agent.GetTransform().Position();
        // Height is left out because the mesh may lie slightly off the ground. The bound is 0.1 in
        // the first run and 2.1 in the second.
        EXPECT_LE(Vector3::Distance({at.x, 0.0f, at.z}, destination), stoppingDistance + 0.1f);
        EXPECT_TRUE(Arrived(agent));
        EXPECT_LT(agent.Velocity().Magnitude(), 0.01f);
        // Removes the first agent, which would otherwise still stand at the destination while the
        // second one walks there.
        DestroyImmediate(agent.GetSceneObject());
    }
}

TEST_F(NavMeshAgent, MovesAtMostAtItsSpeedAndTurnsToFaceItsWay) {
    sixages::NavMeshAgent& agent = MakeAgent({-25.0f, 0.0f, -20.0f});
    agent.SetSpeed(2.0f);
    agent.SetAngularSpeed(360.0f);
    agent.GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    ASSERT_TRUE(agent.SetDestination({-10.0f, 0.0f, -20.0f}));

    // 120 frames are 2 s, so at speed 2 the agent covers at most about 4 of the 15 units and is
    // still walking at the end. Having passed 2 units shows it got going.
    for (int frame = 0; frame < 120; ++frame) {
        NavWorld::Main().Update(kFrame);
        EXPECT_LE(agent.Velocity().Magnitude(), 2.0f + 1e-3f);
    }

    EXPECT_GT(agent.GetTransform().Position().x, -25.0f + 2.0f);
    // A dot product above 0.95 means facing within about 18 degrees of +x, after starting a
    // quarter turn away.
    EXPECT_GT(Vector3::Dot(agent.GetTransform().Forward(), Vector3::Right()), 0.95f);
}

TEST_F(NavMeshAgent, SetDestinationResolvesTheTargetOntoTheMesh) {
    sixages::NavMeshAgent& agent = MakeAgent({-20.0f, 0.0f, 10.0f});

    ASSERT_TRUE(agent.SetDestination({-15.0f, 4.0f, 10.0f}));
    EXPECT_NEAR(agent.Destination().x, -15.0f, 0.01f);
    EXPECT_NEAR(agent.Destination().y, 0.0f, 0.25f);
    EXPECT_NEAR(agent.RemainingDistance(), 5.0f, 0.3f);  // the straight way while the path is found

    // A refused target must leave the earlier destination in place, which the next line checks.
    EXPECT_FALSE(agent.SetDestination({100.0f, 0.0f, 10.0f}));
    EXPECT_NEAR(agent.Destination().x, -15.0f, 0.01f);
}

TEST_F(NavMeshAgent, IsOffTheMeshWithNoMeshUnderItOrWhenDisabled) {
    sixages::NavMeshAgent& away = MakeAgent({100.0f, 0.0f, 100.0f});
    sixages::NavMeshAgent& disabled = MakeAgent({-20.0f, 0.0f, 10.0f});
    disabled.SetEnabled(false);
    Step(1);

    for (const sixages::NavMeshAgent* agent : {&away, &disabled}) {
        EXPECT_FALSE(agent->IsOnNavMesh());
        EXPECT_EQ(agent->RemainingDistance(), 0.0f);
        EXPECT_EQ(agent->Velocity(), Vector3::Zero());
    }
    // The target itself is on the mesh; the call fails because the agent is not.
    EXPECT_FALSE(away.SetDestination({-20.0f, 0.0f, 10.0f}));
    EXPECT_EQ(away.GetTransform().Position(), (Vector3{100.0f, 0.0f, 100.0f}));

    // No frame is stepped after this, so enabling alone has to put the agent back on the mesh.
    disabled.SetEnabled(true);
    EXPECT_TRUE(disabled.IsOnNavMesh());
}

TEST_F(NavMeshAgent, FollowsItsTransformWhenSomeoneElseMovesIt) {
    sixages::NavMeshAgent& agent = MakeAgent({-20.0f, 0.0f, 10.0f});
    Step(1);

    agent.GetTransform().SetPosition({20.0f, 0.0f, -20.0f});
    Step(1);
    EXPECT_TRUE(agent.IsOnNavMesh());
    // The expected height of 0.2 with a tolerance of 0.25 leaves room for a mesh a little above
    // the ground.
    EXPECT_TRUE(Vector3::Approximately(agent.GetTransform().Position(), {20.0f, 0.2f, -20.0f}, 0.25f));

    agent.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    Step(1);
    EXPECT_FALSE(agent.IsOnNavMesh());

    agent.GetTransform().SetPosition({-20.0f, 0.0f, 10.0f});
    Step(1);
    EXPECT_TRUE(agent.IsOnNavMesh());
}

TEST_F(NavMeshAgent, ComesBackOntoTheMeshAfterARebuildAndKeepsItsWay) {
    sixages::NavMeshAgent& agent = MakeAgent({-20.0f, 0.0f, -15.0f});
    ASSERT_TRUE(agent.SetDestination({-20.0f, 0.0f, 15.0f}));
    // One second at the default speed of 3.5 covers at most 3.5 of the 30 units, so the rebuild
    // happens in mid-walk.
    Step(60);

    world_.surface.BuildNavMesh();

    // Checked before any update: the rebuild itself must put the agent back and keep its
    // destination.
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_NEAR(agent.Destination().z, 15.0f, 0.01f);
    EXPECT_GT(WalkUntilArrived(agent), 0);
}

TEST_F(NavMeshAgent, IsOffTheMeshAfterARebuildWithoutGroundUnderItAndBackOnceTheGroundReturns) {
    sixages::NavMeshAgent& agent = MakeAgent({-20.0f, 0.0f, -20.0f});  // on cell (-1, -1)
    ASSERT_TRUE(agent.IsOnNavMesh());
    SceneObject& tile = *world_.environment.Find("Tile -1,-1");

    tile.SetActive(false);
    world_.surface.BuildNavMesh();
    EXPECT_FALSE(agent.IsOnNavMesh());
    // Updates must not pull the agent onto a neighbouring tile. It stands at the centre of a
    // 20-unit tile, so the nearest remaining ground is 10 units away.
    Step(10);
    EXPECT_FALSE(agent.IsOnNavMesh());

    tile.SetActive(true);
    world_.surface.BuildNavMesh();
    EXPECT_TRUE(agent.IsOnNavMesh());
}

TEST_F(NavMeshAgent, RejectsNegativeSettings) {
    sixages::NavMeshAgent& agent = MakeAgent({-20.0f, 0.0f, 10.0f});
    EXPECT_THROW(agent.SetSpeed(-1.0f), std::invalid_argument);
    EXPECT_THROW(agent.SetAngularSpeed(-1.0f), std::invalid_argument);
    EXPECT_THROW(agent.SetAcceleration(-1.0f), std::invalid_argument);
    EXPECT_THROW(agent.SetStoppingDistance(-1.0f), std::invalid_argument);
    // The default speed is unchanged, so the rejected value was not stored.
    EXPECT_EQ(agent.Speed(), 3.5f);
}

}  // namespace
}  // namespace sixages
