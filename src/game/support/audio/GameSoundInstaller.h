#pragma once
/// GameSoundInstaller: the game scene's sounds: its sound listener and the click sounds of its
/// sound-playable objects.

#include "engine/di/Installer.h"

namespace sixages::game {

/// Binds GameSoundListener as itself and IPlayerAttackSounds, single, eager, initialised at execution
/// order -1 (before the HUD, so it hears each signal first), then the scene's
/// KvAudioUiPlayables (BindSceneUiSounds). The project context must have the audio service, the player
/// data service and the audio base.
class GameSoundInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace sixages::game
