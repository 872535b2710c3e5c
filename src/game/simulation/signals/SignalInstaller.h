#pragma once
/// SignalInstaller: declares the game signals on the project's signal bus.

#include "engine/di/Installer.h"

namespace sixages::game {

/// Declares, in this order: SignalFinishEvolution, SignalJoystick, SignalKilledEnemies,
/// SignalCollectResource, SignalGameInit, SignalScoreOpen, SignalMakeHudButtonsVisible, SignalBlackScreen,
/// SignalQuestionChoice.
class SignalInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace sixages::game
