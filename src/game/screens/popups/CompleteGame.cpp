/*
 * Registers a view that has no template fields and gives its window the controller that shows and
 * hides it.
 */
#include "game/screens/popups/CompleteGame.h"

#include "engine/scene/ComponentRegistry.h"

namespace sixages::game {

void CompleteGameView::RegisterType() {
    ComponentRegistry::Main().Register<CompleteGameView>("CompleteGameView");
}

void CompleteGameWindow::AddControllers() {
    AddController<CompleteGameViewController>();
}

}  // namespace sixages::game
