/*
 * Reads the live pop-up views for the autoplayer: the black screen from the project's container,
 * the start pop-up from the game scene's.
 */
#include "game/shell/PlayedProgram.h"

#include "engine/di/Context.h"
#include "engine/scene/SceneContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/screens/ScreenRect.h"
#include "game/screens/popups/BlackScreen.h"
#include "game/screens/popups/StartPopUp.h"

namespace sixages::game {

bool IPlayedProgram::ProjectScreenCovered() {
    const auto view = ProjectContext::Get().GetContainer().Resolve<BlackScreenView>();
    // During a fade, say at alpha 0.6, the picture still shows through, so this gives false.
    return view->IsShow() && view->Image().Alpha() >= 1.0f;
}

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
