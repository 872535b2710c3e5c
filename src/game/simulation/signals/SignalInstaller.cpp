/*
 * Declares each game signal on the container's bus by type alone, with no handler or payload
 * attached.
 */
#include "game/simulation/signals/SignalInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/simulation/signals/GameSignals.h"

namespace sixages::game {

void SignalInstaller::InstallBindings(Container& container) {
    // Held by reference so that the declarations land on the container's bus rather than on a
    // copy.
    SignalBus& bus = container.GetSignalBus();
    bus.Declare<SignalFinishEvolution>();
    bus.Declare<SignalJoystick>();
    bus.Declare<SignalKilledEnemies>();
    bus.Declare<SignalCollectResource>();
    bus.Declare<SignalGameInit>();
    bus.Declare<SignalScoreOpen>();
    bus.Declare<SignalMakeHudButtonsVisible>();
    bus.Declare<SignalBlackScreen>();
    bus.Declare<SignalQuestionChoice>();
}

}  // namespace sixages::game
