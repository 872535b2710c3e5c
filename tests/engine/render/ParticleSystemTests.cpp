/*
 * Steps particle effects through simulated frames and checks how many particles live, where they
 * go and which random numbers they use. Each test fills in a ParticleSettings, adds the component
 * to the fixture's scene and calls Step to move time on, then reads the count or the sprites. The
 * clock is static state that outlives a test, so the fixture resets it both before and after each
 * one.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace sixages {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Effects are stepped the way the frame loop steps them: a new frame of the clock, then the update phase.
class ParticleSystem : public ::testing::Test {
protected:
    ParticleSystem() { Time::Reset(); }
    ~ParticleSystem() override { Time::Reset(); }

    // The fixture has the same name as the component and hides it, so the component is written
    // with its namespace here and in the tests.
    sixages::ParticleSystem& Add(ParticleSettings settings) {
        return scene_.CreateObject("effect").AddComponent<sixages::ParticleSystem>(std::move(settings));
    }

    static void Step(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) {
            Time::BeginFrame(dt);
            Scene::RunUpdate();
        }
    }

    // Only bursts, so counts are exact.
    static ParticleSettings Bursting(int count, float lifetime = 1.0f) {
        ParticleSettings settings;
        settings.emissionRate = 0.0f;
        settings.bursts = {{0.0f, count}};
        settings.startLifetime = lifetime;
        settings.looping = false;
        return settings;
    }

    Scene scene_{"test"};
};

TEST_F(ParticleSystem, ABurstEmitsItsCountAtOnceWhenPlaying) {
    sixages::ParticleSystem& effect = Add(Bursting(20));
    EXPECT_TRUE(effect.IsPlaying()) << "plays on awake";

    Step(1);

    EXPECT_EQ(effect.ParticleCount(), 20);
}

TEST_F(ParticleSystem, EmissionRateSpreadsParticlesOverTime) {
    ParticleSettings settings;
    settings.emissionRate = 30.0f;
    settings.startLifetime = 5.0f;
    sixages::ParticleSystem& effect = Add(settings);

    // Half a second at 30 per second gives 15 particles, and a whole second gives 30. The lifetime
    // of 5 s means none die in between, and the tolerance of one allows for rounding at a frame
    // edge.
    Step(30);
    const int halfSecond = effect.ParticleCount();
    Step(30);

    EXPECT_NEAR(halfSecond, 15, 1);
    EXPECT_NEAR(effect.ParticleCount(), 30, 1);
}

TEST_F(ParticleSystem, ParticlesDieAtTheEndOfTheirLifetime) {
    sixages::ParticleSystem& effect = Add(Bursting(5, 0.5f));
    Step(1);
    // The clock is now at 29/60 = 0.483 s, just short of the 0.5 s lifetime. Two more frames take
    // it to 0.517 s, past the end.
    Step(28);
    EXPECT_EQ(effect.ParticleCount(), 5);

    Step(2);
    EXPECT_EQ(effect.ParticleCount(), 0);
}

TEST_F(ParticleSystem, StopEndsEmissionWhileLiveParticlesLiveOn) {
    ParticleSettings settings;
    settings.emissionRate = 60.0f;
    settings.startLifetime = 10.0f;
    sixages::ParticleSystem& effect = Add(settings);
    Step(10);

    effect.Stop();
    const int alive = effect.ParticleCount();
    Step(10);

    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(effect.ParticleCount(), alive);
    effect.Clear();
    EXPECT_EQ(effect.ParticleCount(), 0);
}

TEST_F(ParticleSystem, LoopingRepeatsBurstsEachCycleAndOneShotsStop) {
    ParticleSettings looping = Bursting(4, 10.0f);
    looping.looping = true;
    looping.duration = 0.5f;
    sixages::ParticleSystem& repeating = Add(looping);
    sixages::ParticleSystem& once = Add(Bursting(4, 10.0f));

    // 61 frames are 1.017 s, so the third burst at 1 s is included even if the summed frame times
    // round down. The 10 s lifetime keeps earlier bursts alive, giving 3 x 4 = 12.
    Step(61);

    EXPECT_EQ(repeating.ParticleCount(), 12) << "bursts at 0, 0.5 and 1 s";
    EXPECT_TRUE(repeating.IsPlaying());
    EXPECT_EQ(once.ParticleCount(), 4);
    EXPECT_FALSE(once.IsPlaying());

    // The four particles of the first run are still alive, so the new burst adds to them: 4 + 4 =
    // 8.
    once.Play();
    Step(1);
    EXPECT_EQ(once.ParticleCount(), 8) << "Play starts a new cycle";
}

TEST_F(ParticleSystem, NeverHoldsMoreThanTheMaximum) {
    ParticleSettings settings = Bursting(50, 10.0f);
    settings.maxParticles = 30;
    sixages::ParticleSystem& effect = Add(settings);
    Step(1);
    // The burst of 50 has already filled the pool to 30, so a direct Emit must add nothing.
    effect.Emit(10);

    EXPECT_EQ(effect.ParticleCount(), 30);
}

// Particles keep their own world positions once emitted and fall under gravity.
TEST_F(ParticleSystem, ParticlesMoveInWorldSpaceUnderGravity) {
    ParticleSettings settings = Bursting(1, 10.0f);
    settings.startSpeed = 0.0f;
    settings.gravity = 10.0f;
    sixages::ParticleSystem& effect = Add(settings);
    effect.GetTransform().SetPosition({3.0f, 5.0f, 0.0f});
    // This frame emits the particle at (3, 5, 0). Only then does the emitter move away, so a
    // particle tied to its emitter would end up near x = -50.
    Step(1);
    effect.GetTransform().SetPosition({-50.0f, 0.0f, 0.0f});

    Step(30, 1.0f / 30.0f);

    std::vector<SpriteInstance> sprites;
    effect.AppendSprites(Vector3::Right(), Vector3::Up(), sprites);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_NEAR(sprites[0].center.x, 3.0f, 1e-4f);
    // One second of fall at 10 units/s^2, integrated in steps, lands close to the exact 5 units.
    EXPECT_NEAR(sprites[0].center.y, 0.0f, 0.2f);
}

// Gameplay replays a fixed seed draw by draw; effects must not take numbers from the global Random.
TEST_F(ParticleSystem, LeavesTheGlobalRandomUntouched) {
    Random::InitState(42);
    const float expected = Random::Value();
    // Seeding again rewinds the generator to the draw just saved. A single number taken by the
    // effect would shift the next Value() and fail the exact comparison.
    Random::InitState(42);
    ParticleSettings settings;
    settings.coneAngle = 180.0f;
    settings.emissionRate = 100.0f;
    Add(settings);

    Step(10);

    EXPECT_EQ(Random::Value(), expected);
}

}  // namespace
}  // namespace sixages
