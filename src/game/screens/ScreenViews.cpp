/*
 * Gathers the type registrations of the HUD and pop-up views into one call. Each view describes
 * its own name and fields in its RegisterType, so a new view needs its own line here. The joystick
 * and touchpad views that GameUiPrefabInstaller binds are not among them.
 */
#include "game/screens/ScreenViews.h"

#include "game/screens/hud/EdgeMarker.h"
#include "game/screens/hud/PauseButton.h"
#include "game/screens/hud/ResourceView.h"
#include "game/screens/popups/BlackScreen.h"
#include "game/screens/popups/CompleteGame.h"
#include "game/screens/popups/ConsentPopUp.h"
#include "game/screens/popups/FinishPopUp.h"
#include "game/screens/popups/FocusView.h"
#include "game/screens/popups/InGameMenu.h"
#include "game/screens/popups/StartPopUp.h"

namespace sixages::game {

void RegisterScreenViews() {
    ResourceView::RegisterType();
    StartPopUpView::RegisterType();
    FinishPopUpView::RegisterType();
    BlackScreenView::RegisterType();
    CompleteGameView::RegisterType();
    InGameMenuView::RegisterType();
    ConsentPopUpTarget::RegisterType();
    PauseButtonView::RegisterType();
    EdgeMarkerView::RegisterType();
    FocusView::RegisterType();
}

}  // namespace sixages::game
