#include "game/support/audio/GameSoundInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"
#include "game/support/audio/AudioInstaller.h"
#include "game/support/audio/GameSoundListener.h"
#include "game/support/audio/IKvAudio.h"
#include "game/world/config/AudioBase.h"

namespace sixages::game {

void GameSoundInstaller::InstallBindings(Container& container) {
    // Before the HUD's quest counters, so that the knock-out that completes a level sounds before its finish.
    container.BindExecutionOrder<GameSoundListener>(-1);
    container.BindInterfacesAndSelf<GameSoundListener, IPlayerAttackSounds, IFeedbackSounds>().NonLazy();
    BindSceneUiSounds(container);
}

}  // namespace sixages::game
