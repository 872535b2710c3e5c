// A sound that cannot be played (a clip missing from the assets) is logged, not thrown: it would come out
// of the event system in the middle of a click, and a missing sound should not stop the game.
// The game's own button is not the engine's, so it is asked for its own press stream; a submit presses it
// as a tap does.
#include "game/support/audio/KvAudioUiPlayables.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/AddTo.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerClickTrigger.h"
#include "engine/ui/Selectable.h"
#include "game/support/audio/IKvAudio.h"
#include "game/support/audio/UiSound.h"
#include "game/ui_framework/CustomButton.h"

namespace sixages::game {
namespace {

Observable<Unit> ClicksOf(Selectable& control) {
    if (auto* button = dynamic_cast<Button*>(&control))
        return button->OnClick().AsObservable();
    if (auto* button = dynamic_cast<CustomButton*>(&control))
        return button->onClick().AsObservable();
    return PointerClickTrigger::Of(control.GetSceneObject()).Clicks();
}

}  // namespace

KvAudioUiPlayables::KvAudioUiPlayables(std::vector<std::shared_ptr<IKvUiSoundPlayable>> clipPlayables,
                                       std::shared_ptr<IKvAudio> kvAudio)
    : _soundPlayables(std::move(clipPlayables)), _kvAudio(std::move(kvAudio)) {}

void KvAudioUiPlayables::Initialize() {
    for (const auto& playable : _soundPlayables) {
        const IKvUiSoundPlayable& soundPlayable = *playable;
        for (const UiSoundField& field : soundPlayable.UiSoundFields()) {
            auto* control = dynamic_cast<Selectable*>(field.Control);
            if (control == nullptr)
                throw std::invalid_argument(
                    "Ui sound attribute can be applied only to UI.Button, UI.Toggle, sound playable: " +
                    TypeName(typeid(soundPlayable)));
            AddTo(
                ClicksOf(*control).Subscribe([audio = _kvAudio, clip = field.Attribute.Clip()](const Unit&) {
                    try {
                        audio->PlayUi(clip);
                    } catch (const std::exception& error) {
                        Log::Error(std::string("[KvAudioUiPlayables] ") + error.what());
                    }
                }),
                *control);
        }
    }
}

}  // namespace sixages::game
