#pragma once
/// GameSceneFixture: the game's project context started headless over a test data directory, as the program
/// starts it, for the suites that run the game scene through the engine's frames.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/EngineHandlers.h"
#include "engine/app/EngineSetup.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "game/shell/GameSetup.h"

#include "PersistenceTestSupport.h"

namespace sixages::game {

/// Sets the engine up once per suite; each test gets a reset clock, the suite's random seed, a headless frame
/// loop with the engine's handlers and a started project context, stopped when the test ends.
class GameSceneFixture : public DataDirectory {
protected:
    /// `seed` is the random state each test starts from.
    explicit GameSceneFixture(std::uint32_t seed) : seed_(seed) {}

    static void SetUpTestSuite() {
        InitializeEngine(SIXAGES_ASSETS_DIR);
        RegisterGameTypes();
    }
    void SetUp() override {
        DataDirectory::SetUp();
        Time::Reset();
        Random::InitState(seed_);
        loop.SetRenderEnabled(false);
        AddEngineHandlers(loop);
        StartGameProject(SIXAGES_ASSETS_DIR);
    }
    void TearDown() override {
        StopGameProject();
        DataDirectory::TearDown();
    }

    /// The entities of `world` that have every component T.
    template <class... T>
    static std::vector<Entity> All(World& world) {
        std::vector<Entity> out;
        for (Entity e : world.GetFilter<Inc<T...>>().Each()) out.push_back(e);
        return out;
    }

    FrameLoop loop;

private:
    std::uint32_t seed_;
};

}  // namespace sixages::game
