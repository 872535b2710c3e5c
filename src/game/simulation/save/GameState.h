#pragma once
/// Saved game state: one record per persistent entity (an entity with UIdComponent), turned back into
/// entities when the game scene starts again. The records' JSON form and storage are in game/persistence.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/ecs/Entity.h"
#include "game/simulation/Timer.h"
#include "game/simulation/Uid.h"
#include "game/simulation/save/PlayerPlace.h"

namespace sixages::game {

/// The few components of one entity that a save keeps; an empty member means the entity lacked it.
struct SaveState {
    /// The entity's PrefabComponent value (object-template key); none when it had no PrefabComponent.
    std::optional<std::string> Prefab;
    /// Part of the record's format; the game never sets it.
    bool IsCamera = false;
    /// The entity's TimerComponent value.
    std::optional<game::Timer> Timer;
    /// The entity's RotationComponent value.
    std::optional<Quaternion> Rotation;
    /// The entity's UIdComponent value.
    std::optional<game::Uid> Uid;
    /// The entity's PositionComponent value. [Units: world]
    std::optional<Vector3> Position;

    /// Fills the record from the entity's clock, position, template key, rotation and uid, in that order;
    /// nothing else of the entity is kept.
    void WriteState(Entity entity);
    /// Gets or adds the recorded components on `entity`: clock, position, rotation, uid (the uid generator
    /// is not told), then the template key with its added-event marker so that the view is made in the
    /// next run.
    void ReadState(Entity entity) const;
};

/// A shared, never modified list of records: a save hands it to a background thread, and the next save
/// builds a new list instead of changing this one.
using SaveStateList = std::shared_ptr<const std::vector<SaveState>>;

/// The whole saved game. Copying it is cheap: the copy shares the record list.
struct GameState {
    /// The records in the order the persistent entities were found; null when a stored state had none.
    SaveStateList SaveState;
    /// The player's place; none in a state saved before the game kept it (the player starts at the origin).
    std::optional<PlayerPlace> Player = std::nullopt;

    /// A state with an empty list: what a new game starts from.
    static GameState Empty();
    /// True when the list is null or empty, which starts a new game.
    bool IsNewGame() const { return SaveState == nullptr || SaveState->empty(); }
};

}  // namespace sixages::game
