#pragma once
// A headless game for the level construction and evolution tests: the camera and evolution entities of a
// new game, the player progress in memory, a spawn service that makes every entity's object from the test
// templates by kind, and every world system with the pool and instantiate systems in their frame order.

#include <memory>

#include "MemoryServices.h"
#include "WorldTestLevel.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"
#include "game/world/config/FabricBase.h"

namespace sixages::game {

// Equal up to the rounding of computed placements.
inline bool Near(Vector3 a, Vector3 b) {
    return Vector3::Approximately(a, b, 1e-4f);
}

class EvolutionTestLevel : public WorldTestLevel {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // What a new game (`teardown` false) or the finish pop-up (true) does: the level into the player
    // progress, then one event entity asking for the build (and the teardown first).
    void StartEvolution(int level, bool teardown);
    // The first entity of the kind's Filter; the null entity when there is none.
    Entity Camera();
    Entity Player();
    // Frames as the game runs them, without physics: the systems' run, the tweens by `dt`, then the end of
    // the frame. [Units: s]
    void RunFrame(float dt = 1.0f / 60.0f);

    std::shared_ptr<MemoryPlayerData> playerData = std::make_shared<MemoryPlayerData>();
    // Six levels, the last two with class Gunfire.
    std::shared_ptr<FabricBase> fabric = std::make_shared<FabricBase>();
};

}  // namespace sixages::game
