#pragma once
/// KvAudioInitializer: switches music and sound on at the first start, and leaves a stored choice alone.

#include <memory>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"

namespace sixages::game {

class IPlayerPrefsManager;
class KvAudio;

/// Runs once per start of the program.
class KvAudioInitializer final : public IInitializable {
public:
    using Dependencies = di::Deps<KvAudio, IPlayerPrefsManager>;
    KvAudioInitializer(std::shared_ptr<KvAudio> kvAudio,
                       std::shared_ptr<IPlayerPrefsManager> playerPrefsManager);

    /// Sets MusicEnabled, then SoundFxEnabled, to true where the preferences hold no value for it yet.
    void Initialize() override;

private:
    std::shared_ptr<KvAudio> _kvAudio;
    std::shared_ptr<IPlayerPrefsManager> _playerPrefsManager;
};

}  // namespace sixages::game
