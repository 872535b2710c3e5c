// Everything here hangs off what the screens already have (their texts, the menu's button) and changes
// none of their controllers.
#include "game/screens/ScreenFeedback.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/screens/hud/CounterBump.h"
#include "game/screens/hud/ResourceView.h"
#include "game/screens/popups/InGameMenu.h"
#include "game/support/audio/IFeedbackSounds.h"
#include "game/ui_framework/CustomUIComponentExtensions.h"

namespace sixages::game {

ScreenFeedback::ScreenFeedback(std::shared_ptr<ResourceView> hud, std::shared_ptr<InGameMenuView> menu,
                               std::shared_ptr<IFeedbackSounds> sounds)
    : _hud(std::move(hud)), _menu(std::move(menu)), _sounds(std::move(sounds)) {}

void ScreenFeedback::Initialize() {
    for (Text* text : {&_hud->AmountResourceText(), &_hud->KilledEnemiesText()}) {
        CounterBump& bump = text->GetSceneObject().AddComponent<CounterBump>();
        bump.SetOnTarget([sounds = _sounds] { sounds->QuestTargetReached(); });
    }
    CustomUIComponentExtensions::BindClick(_menu->SaveGame(), [sounds = _sounds] { sounds->GameSaved(); });
}

}  // namespace sixages::game
