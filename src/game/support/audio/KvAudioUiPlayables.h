#pragma once
/// KvAudioUiPlayables: hooks the click sounds of every sound-playable object of its container onto their
/// controls.

#include <memory>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"

namespace sixages::game {

class IKvAudio;
class IKvUiSoundPlayable;

/// Bound in each context whose objects declare click sounds (the project's, a menu scene's). Main thread.
class KvAudioUiPlayables final : public IInitializable {
public:
    using Dependencies = di::Deps<di::All<IKvUiSoundPlayable>, IKvAudio>;
    KvAudioUiPlayables(std::vector<std::shared_ptr<IKvUiSoundPlayable>> clipPlayables,
                       std::shared_ptr<IKvAudio> kvAudio);

    /// For each playable in order and each marked control in declaration order: a click plays the mark's
    /// clip through PlayUi, until the control's object is destroyed. A button (the engine's or the game's
    /// CustomButton) clicks on a pointer click and on submit, as its own click event does; another
    /// selectable on a pointer click. A marked member that is empty or not a selectable throws
    /// std::invalid_argument "Ui sound attribute can be applied only to UI.Button, UI.Toggle, sound
    /// playable: <type>" and hooks nothing further.
    void Initialize() override;

private:
    std::vector<std::shared_ptr<IKvUiSoundPlayable>> _soundPlayables;
    std::shared_ptr<IKvAudio> _kvAudio;
};

}  // namespace sixages::game
