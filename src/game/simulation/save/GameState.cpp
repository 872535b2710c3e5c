/*
 * Moves a few components between an entity and its save record, with an empty optional standing
 * for a missing component. Saving fills a record from a live entity; loading replays it onto a
 * newly made one, so what was absent stays absent.
 */
#include "game/simulation/save/GameState.h"

#include "game/simulation/GameExtensions.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/PlacementComponents.h"
#include "game/simulation/components/UIdComponent.h"

namespace sixages::game {
namespace {

template <class Component, class Value>
void CopyIfPresent(Entity entity, std::optional<Value>& field) {
    // Get adds a missing component, so without this check saving would change the entity. An
    // absent component leaves the field untouched, so the record must start out fresh.
    if (entity.Has<Component>()) {
        field = entity.Get<Component>().Value;
    }
}

template <class Component, class Value>
void RestoreIfSet(Entity entity, const std::optional<Value>& field) {
    if (field) {
        entity.Get<Component>().Value = *field;
    }
}

}  // namespace

void SaveState::WriteState(Entity entity) {
    CopyIfPresent<TimerComponent>(entity, Timer);
    CopyIfPresent<PositionComponent>(entity, Position);
    CopyIfPresent<PrefabComponent>(entity, Prefab);
    CopyIfPresent<RotationComponent>(entity, Rotation);
    CopyIfPresent<UIdComponent>(entity, Uid);
}

void SaveState::ReadState(Entity entity) const {
    RestoreIfSet<TimerComponent>(entity, Timer);
    RestoreIfSet<PositionComponent>(entity, Position);
    RestoreIfSet<RotationComponent>(entity, Rotation);
    RestoreIfSet<UIdComponent>(entity, Uid);
    if (Prefab) {
        GameExtensions::GetAndFire<PrefabComponent>(entity).Value = *Prefab;
    }
}

GameState GameState::Empty() {
    // IsNewGame is true here through its empty check, not its null check.
    return GameState{std::make_shared<const std::vector<game::SaveState>>()};
}

}  // namespace sixages::game
