#pragma once
/// RegisterScreenViews: the template types of the game's windows.

namespace sixages::game {

/// Registers the views of the HUD and of the pop-ups with the component registry: "ResourceView",
/// "StartPopUpView", "FinishPopUpView", "BlackScreenView", "CompleteGameView".
void RegisterScreenViews();

}  // namespace sixages::game
