#pragma once
/// PickableView: the view of a collectable resource; tile streaming moves and pools it through its transform.

#include "game/simulation/LinkableView.h"

namespace sixages::game {

/// A linkable view; tile streaming and environment spawning use no parts of it beyond its transform.
class PickableView final : public LinkableView {
public:
    /// Registers the type for templates as "PickableView".
    static void RegisterType();
};

}  // namespace sixages::game
