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
    container.BindInterfacesAndSelf<GameSoundListener, IGameSoundEvents>().NonLazy();
    BindSceneUiSounds(container);
}

}  // namespace sixages::game
