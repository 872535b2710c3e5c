#pragma once
/// UIdComponent: the persistent identity of an entity; entities that have it are saved.

#include <string>

#include "game/simulation/Uid.h"

namespace sixages::game {

/// The entity's uid. Its text form is the uid's.
struct UIdComponent {
    Uid Value;

    std::string ToString() const { return Value.ToString(); }
};

}  // namespace sixages::game
