#pragma once
/// RemapPointerSystem: turns the frame's pointer components into this run's movement request and the
/// joystick's look.

#include <memory>

#include "engine/core/Vector2.h"
#include "engine/di/Deps.h"
#include "engine/di/SignalBus.h"  // complete for whoever binds the system
#include "game/simulation/SystemKinds.h"
#include "game/simulation/components/InputComponents.h"

namespace sixages::game {

class IGameConfig;

/// Polling, once per run. While the stage is Stop it forces a release: a PointerUpComponent entity at
/// (0, 0), a zero RemapPointComponent entity and a hidden joystick, leaving its own state alone. Otherwise
/// it makes a RemapPointComponent entity whose Input is the first drag's position minus the last press's
/// (zero without a drag), shows the joystick for a drag (ring at the press, knob stickDeviation pixels
/// towards the finger) and hides it for a release. The request survives the run only while a drag has
/// been seen since the last release, so PlayerMovingSystem later in the same run walks on it.
class RemapPointerSystem final : public EcsSystem, public IEcsUpdateSystem {
public:
    using Dependencies = di::Deps<SignalBus, IGameConfig>;

    /// Fires SignalJoystick on `signalBus`; reads stickDeviation from `gameConfig` at every drag.
    RemapPointerSystem(std::shared_ptr<SignalBus> signalBus, std::shared_ptr<IGameConfig> gameConfig);

    void Run() override;

private:
    void ForceRelease();
    void Remap();
    void FireJoystick(bool pressed, Vector2 buttonPosition, Vector2 backgroundPosition);

    std::shared_ptr<SignalBus> _signalBus;
    std::shared_ptr<IGameConfig> _gameConfig;
    EcsWorld _world{this};
    EcsFilter<Inc<PointerDownComponent>> _downs{this};
    EcsFilter<Inc<PointerDragComponent>> _drags{this};
    EcsFilter<Inc<PointerUpComponent>> _ups{this};
    // A drag has been seen since the last release.
    bool isHold = false;
    // Where the most recent press went down. [Units: screen pixels]
    Vector2 downValue;
};

}  // namespace sixages::game
