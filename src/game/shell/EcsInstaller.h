#pragma once
/// EcsInstaller: binds the game scene's World, every game system in run order, and the bootstrap.

#include "engine/di/Installer.h"

namespace sixages::game {

/// The registration order of the systems is the order they run in each frame.
class EcsInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace sixages::game
