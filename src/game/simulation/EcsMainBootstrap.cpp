/*
 * Joins the scene's systems into one group whose order is fixed at construction, then passes the
 * scene's initialise, tick and dispose calls on to it.
 */
#include "game/simulation/EcsMainBootstrap.h"

#include "engine/core/FrameProfile.h"
#include "game/simulation/EcsExtensions.h"
#include "game/simulation/components/UIdComponent.h"

namespace sixages::game {

EcsMainBootstrap::EcsMainBootstrap(std::shared_ptr<World> world,
                                   const std::vector<std::shared_ptr<IEcsUpdateSystem>>& updateSystems,
                                   const std::vector<std::shared_ptr<IEcsInitSystem>>& initSystems)
    : _world(std::move(world)), _initUpdateSystems(std::make_unique<SystemGroup>(*_world)) {
    for (const auto& system : initSystems) {
        _initUpdateSystems->Add(system);
    }
    for (const auto& system : updateSystems) {
        _initUpdateSystems->Add(system);
    }
    // Added last, so the systems above can still see a one-frame event in the run that then
    // removes it.
    EcsExtensions::DeclareOneFrameEvents(*_initUpdateSystems);
}

void EcsMainBootstrap::Initialize() {
    // The result is dropped; the call makes the Filter exist before any system's init runs.
    _world->GetFilter<Inc<UIdComponent>>();
    _initUpdateSystems->Init();
}

void EcsMainBootstrap::Tick() {
    const ProfileScope scope("ecs run");
    _initUpdateSystems->Run();
}

void EcsMainBootstrap::Dispose() {
    // The emptied pointer marks disposal, so a repeat call leaves the World alone.
    if (!_initUpdateSystems) {
        return;
    }
    _initUpdateSystems->Destroy();
    _initUpdateSystems.reset();
    _world->Destroy();
}

}  // namespace sixages::game
