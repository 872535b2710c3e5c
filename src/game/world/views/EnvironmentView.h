#pragma once
/// EnvironmentView: the view of a level's environment, whose navigation surface covers the laid-out tiles
/// (their objects hang under the environment's).

#include "engine/scene/Ref.h"
#include "game/simulation/LinkableView.h"

namespace sixages {
class NavMeshSurface;
}

namespace sixages::game {

/// Template field: "surface" (path of the object carrying the NavMeshSurface).
class EnvironmentView final : public LinkableView {
public:
    /// The navigation surface of the level; std::runtime_error when the template gave none.
    NavMeshSurface& Surface() const { return *surface; }

    /// Registers the type for templates as "EnvironmentView".
    static void RegisterType();

private:
    Ref<NavMeshSurface> surface;
};

}  // namespace sixages::game
