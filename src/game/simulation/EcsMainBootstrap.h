#pragma once
/// EcsMainBootstrap: owns the game scene's SystemGroup; initialises it once and runs it every frame.

#include <memory>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/ecs/SystemGroup.h"
#include "game/simulation/SystemKinds.h"

namespace sixages::game {

/// Drives the game simulation: Initialize once, Tick every rendered frame, Dispose with the scene (the
/// container's initialise, tick and dispose roles).
class EcsMainBootstrap final : public IInitializable, public ITickable, public IDisposable {
public:
    using Dependencies = di::Deps<World, di::All<IEcsUpdateSystem>, di::All<IEcsInitSystem>>;

    /// Adds `initSystems`, then `updateSystems` (both in registration order), then the one-frame removals.
    /// Nothing is de-duplicated: a system in both lists is initialised and run twice.
    EcsMainBootstrap(std::shared_ptr<World> world, const std::vector<std::shared_ptr<IEcsUpdateSystem>>& updateSystems,
                     const std::vector<std::shared_ptr<IEcsInitSystem>>& initSystems);

    /// Creates the uid Filter, binds the systems and runs the init phase.
    void Initialize() override;
    /// Runs every run entry once, in order. Runs in every game stage.
    void Tick() override;
    /// Destroys the SystemGroup, then the World; neither may be used afterwards. Once only.
    void Dispose() override;
    /// The SystemGroup, for inspection. [Limit: before Dispose]
    const SystemGroup& Systems() const { return *_initUpdateSystems; }

private:
    std::shared_ptr<World> _world;
    std::unique_ptr<SystemGroup> _initUpdateSystems;
};

}  // namespace sixages::game
