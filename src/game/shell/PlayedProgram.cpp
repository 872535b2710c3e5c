/*
 * Finds the press point in stages, checking the context, then the pop-up's visibility, and
 * measuring the button only when shown, so a hidden pop-up yields no point.
 */
#include "game/shell/PlayedProgram.h"

#include "engine/di/Context.h"
#include "engine/ui/Button.h"
#include "game/screens/ScreenRect.h"
#include "game/screens/popups/StartPopUp.h"

namespace sixages::game {

std::optional<Vector2> StartPopUpOkPoint(Context* game) {
    if (game == nullptr) {
        return std::nullopt;
    }
    const auto view = game->GetContainer().Resolve<StartPopUpView>();
    if (!view->IsShow()) {
        return std::nullopt;
    }
    return ScreenRectOf(view->OkButton()).Center();
}

}  // namespace sixages::game
