#pragma once
/// EcsMainBootstrap: owns the game scene's SystemGroup; initialises it once and runs it every frame.

#include <memory>
#include <vector>

#include "engine/ecs/SystemGroup.h"
#include "game/simulation/SystemKinds.h"

namespace sixages::game {

/// Drives the game simulation: Initialize once, Tick every rendered frame, Dispose with the scene.
class EcsMainBootstrap {
public:
    /// Adds `initSystems`, then `updateSystems` (both in registration order), then the one-frame removals.
    /// Nothing is de-duplicated: a system in both lists is initialised and run twice.
    EcsMainBootstrap(std::shared_ptr<World> world, const std::vector<std::shared_ptr<IEcsUpdateSystem>>& updateSystems,
                     const std::vector<std::shared_ptr<IEcsInitSystem>>& initSystems);

    /// Creates the uid Filter, binds the systems and runs the init phase.
    void Initialize();
    /// Runs every run entry once, in order. Runs in every game stage.
    void Tick();
    /// Destroys the SystemGroup, then the World; neither may be used afterwards.
    void Dispose();

private:
    std::shared_ptr<World> _world;
    std::unique_ptr<SystemGroup> _initUpdateSystems;
};

}  // namespace sixages::game
