#pragma once
/// GrassView: the view of a grass tuft that environment spawning scatters over new tiles.

#include "game/simulation/LinkableView.h"

namespace sixages::game {

/// A linkable view with no parts of its own.
class GrassView final : public LinkableView {
public:
    /// Registers the type for templates as "GrassView".
    static void RegisterType();
};

}  // namespace sixages::game
