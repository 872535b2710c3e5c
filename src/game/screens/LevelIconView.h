#pragma once
/// LevelIconView: the base of the views that show the current level's resource icon.

#include <vector>

#include "engine/scene/AssetPath.h"
#include "engine/scene/Ref.h"
#include "game/ui_framework/UiView.h"

namespace sixages {
class UiImage;
}  // namespace sixages

namespace sixages::game {

/// Template fields: "resourceIcon" (the image that shows the icon) and "icons" (one PNG per level,
/// indexed by level).
class LevelIconView : public UiView {
public:
    /// Shows the entry of icons at `level` in resourceIcon; std::out_of_range when icons has none there.
    void SetIcon(int level);

protected:
    /// The two fields, which a derived view registers under their own names.
    Ref<UiImage> resourceIcon;
    std::vector<AssetPath> icons;
};

}  // namespace sixages::game
