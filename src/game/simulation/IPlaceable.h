#pragma once
/// IPlaceable: a view whose place a save keeps and a restore gives back: where it stands and which way it
/// faces.

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace sixages::game {

/// Implemented by the player's view; the save and the restore reach it through the entity's link.
class IPlaceable {
public:
    virtual ~IPlaceable() = default;
    /// Where the view's root stands. [Units: world]
    virtual Vector3 StandingPosition() const = 0;
    /// The world rotation its model faces with.
    virtual Quaternion Facing() const = 0;
    /// Stands the root at `position` and turns the model to `facing` (normalised); whatever moves with the
    /// root (the camera hung under it) moves along.
    virtual void StandAt(Vector3 position, Quaternion facing) = 0;
};

}  // namespace sixages::game
