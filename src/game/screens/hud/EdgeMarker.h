#pragma once
/// The HUD's edge marker: when no resource the quest still needs is on the screen, a marker at the edge of
/// the safe area shows which way the nearest one lies.

#include <memory>
#include <optional>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Rect.h"
#include "game/screens/LevelIconView.h"
#include "game/ui_framework/UiBindExtensions.h"
#include "game/ui_framework/UiController.h"

namespace sixages {
class RectTransform;
class World;
}  // namespace sixages

namespace sixages::game {

struct CommonPlayerData;
class IGameConfig;
template <class T>
class ICommonPlayerDataService;

/// Template fields: "marker" (the rectangle placed at the edge, anchored at the bottom-left of a view that
/// covers the canvas; its own object is shown and hidden) and the level's resource icon (see
/// LevelIconView).
class EdgeMarkerView final : public LevelIconView {
public:
    /// The marker's rectangle.
    RectTransform& Marker() const { return *marker; }
    /// Registers the type for templates as "EdgeMarkerView".
    static void RegisterType();

private:
    Ref<RectTransform> marker;
};

/// Where the marker goes on a screen of `screen` pixels for a target that the camera sees at `projected`
/// (pixels, and its depth; negative behind the camera): none when the target is on the screen, else the
/// point where the line from the safe area's centre towards it meets the safe area shrunk by `inset`.
/// [Units: pixels]
std::optional<Vector2> EdgePoint(Vector3 projected, Vector2 screen, const Rect& safe, float inset);

/// Each frame while the HUD shows: when the level still needs resources and none of them is on the screen,
/// places the marker at the edge towards the nearest one (to the player) and shows it; hides it otherwise.
/// Main thread only.
class EdgeMarkerViewController final : public UiController<EdgeMarkerView>, public ITickable {
public:
    using Dependencies = di::Deps<World, ICommonPlayerDataService<CommonPlayerData>, IGameConfig>;
    using Interfaces = BoundInterfaces<ITickable>;
    /// Reads the pickables, the player and the camera from `world`, the count and target from the others.
    EdgeMarkerViewController(std::shared_ptr<World> world,
                             std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> playerData,
                             std::shared_ptr<IGameConfig> gameConfig);
    void Tick() override;

protected:
    /// Shows the current level's resource icon.
    void OnShow() override;

private:
    std::optional<Vector2> Place() const;

    std::shared_ptr<World> _world;
    std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> _playerData;
    std::shared_ptr<IGameConfig> _gameConfig;
};

}  // namespace sixages::game
