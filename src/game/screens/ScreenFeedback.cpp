// Everything here hangs off what the screens already have (the HUD's counter texts) and changes none of
// their controllers.
#include "game/screens/ScreenFeedback.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/screens/hud/CounterBump.h"
#include "game/screens/hud/ResourceView.h"
#include "game/support/audio/IFeedbackSounds.h"

namespace sixages::game {

ScreenFeedback::ScreenFeedback(std::shared_ptr<ResourceView> hud, std::shared_ptr<IFeedbackSounds> sounds)
    : _hud(std::move(hud)), _sounds(std::move(sounds)) {}

void ScreenFeedback::Initialize() {
    for (Text* text : {&_hud->AmountResourceText(), &_hud->KilledEnemiesText()}) {
        CounterBump& bump = text->GetSceneObject().AddComponent<CounterBump>();
        bump.SetOnTarget([sounds = _sounds] { sounds->QuestTargetReached(); });
    }
}

}  // namespace sixages::game
