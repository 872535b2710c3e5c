/*
 * Shows the icon that belongs to a level by passing its path to the view's image.
 */
#include "game/screens/LevelIconView.h"

#include "engine/ui/UiImage.h"

namespace sixages::game {

// A negative level turns into a huge index in the cast, so it is rejected by the same range check
// as one past the end.
void LevelIconView::SetIcon(int level) {
    resourceIcon->SetSpritePath(icons.at(static_cast<std::size_t>(level)));
}

}  // namespace sixages::game
