/*
 * Ties entities to their scene objects through LinkComponent. Instantiation stores the view there,
 * and parking and pausing later fetch it from there, testing for null before use. Availability
 * changes bypass the link and reach a callback held by the entity.
 */
#include "game/simulation/systems/EntitySystems.h"

#include "engine/core/FrameProfile.h"
#include "engine/scene/Transform.h"
#include "game/simulation/IPlaceable.h"
#include "game/simulation/Pause.h"
#include "game/simulation/components/ListenerComponents.h"
#include "game/simulation/components/PlacementComponents.h"

namespace sixages::game {
namespace {

// A destroyed view counts as none: there is nothing to park.
void Park(Entity entity) {
    if (ILinkable* view = entity.Get<LinkComponent>().View.Get()) {
        view->GetTransform().SetPosition(kParkingPosition);
    }
    // Dropping the marker is what makes parking a one-time step for marked entities.
    entity.Del<MoveInPoolComponent>();
}

}  // namespace

void InstantiateSystem::Execute(Entity entity) {
    const ProfileScope scope("instantiate views");
    ILinkable* view = _spawnService->Spawn(entity);
    if (view != nullptr) {
        view->Link(entity);
    }
    // Stored even when the spawn gave null, so the link exists but is empty.
    entity.Get<LinkComponent>().View = Ref<ILinkable>(view);
    if (entity.Has<PlayerPlaceComponent>()) {
        const PlayerPlace place = entity.Get<PlayerPlaceComponent>().Value;
        if (auto* placeable = dynamic_cast<IPlaceable*>(view)) {
            placeable->StandAt(place.Position, place.Facing);
        }
        // Removed even if no view could take the place, so it is never applied later.
        entity.Del<PlayerPlaceComponent>();
    }
}

void MoveAvailableSystem::Run() {
    for (Entity entity : _available->Each()) {
        Park(entity);
    }
    for (Entity entity : _moveInPool->Each()) {
        Park(entity);
    }
}

void IsAvailableSetViewSystem::Execute(Entity entity, bool added) {
    const auto& listener = entity.Get<IsAvailableListenerComponent>();
    // Calling an empty std::function would throw.
    if (listener.Value) {
        listener.Value(added);
    }
}

void GamePauseSystem::Execute(Entity) {
    const EGameStage stage = _changeStage->GetEntity(0).Get<ChangeStageComponent>().Value;
    for (Entity linked : _linked->Each()) {
        ILinkable* view = linked.Get<LinkComponent>().View.Get();
        // A null view also casts to null, so one check covers both cases.
        auto* pausable = dynamic_cast<IPause*>(view);
        if (pausable == nullptr) continue;
        // Every stage except Pause resumes the views.
        stage == EGameStage::Pause ? pausable->Pause() : pausable->UnPause();
    }
}

}  // namespace sixages::game
