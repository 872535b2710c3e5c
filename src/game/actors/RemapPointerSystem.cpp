/*
 * Each run either forces a release or turns pointer components into a movement request and a
 * SignalJoystick. The press position and the hold flag last between runs, so a finger that rests
 * still keeps a zero request alive for PlayerMovingSystem.
 */
#include "game/actors/RemapPointerSystem.h"

#include "engine/di/SignalBus.h"
#include "engine/ecs/World.h"
#include "game/simulation/EcsExtensions.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/components/TriggerComponents.h"
#include "game/simulation/signals/GameSignals.h"
#include "game/world/config/GameConfig.h"

namespace sixages::game {

RemapPointerSystem::RemapPointerSystem(std::shared_ptr<SignalBus> signalBus,
                                       std::shared_ptr<IGameConfig> gameConfig)
    : _signalBus(std::move(signalBus)), _gameConfig(std::move(gameConfig)) {}

void RemapPointerSystem::Run() {
    if (EcsExtensions::GetGameStage(*_world).Get<GameStageComponent>().Value == EGameStage::Stop) {
        ForceRelease();
    } else {
        Remap();
    }
}

void RemapPointerSystem::ForceRelease() {
    // PlayerMovingStopSystem reacts to this component as it does to a real release.
    _world->NewEntity().Get<PointerUpComponent>().Position = Vector2::Zero();
    _world->NewEntity().Get<RemapPointComponent>().Input = Vector2::Zero();
    FireJoystick(false, Vector2::Zero(), Vector2::Zero());
}

void RemapPointerSystem::Remap() {
    const Entity request = _world->NewEntity();
    request.Get<RemapPointComponent>().Input = Vector2::Zero();
    if (!_downs->IsEmpty()) {
        // Kept until the next press, since a drag over many runs is measured from it.
        downValue = _downs.Get<PointerDownComponent>(0).Position;
    }
    if (!_drags->IsEmpty()) {
        isHold = true;
        const Vector2 offset = _drags.Get<PointerDragComponent>(0).Position - downValue;
        request.Get<RemapPointComponent>().Input = offset;
        const float deviation = _gameConfig->GetUIConfig().stickDeviation;
        // For a press at (100, 100), a drag to (130, 140) and a deviation of 10, the knob goes to
        // (106, 108).
        FireJoystick(isHold, downValue + offset.Normalized() * deviation, downValue);
    }
    // Handled after the drag, so when both come in one run the release wins.
    if (!_ups->IsEmpty()) {
        isHold = false;
        FireJoystick(false, Vector2::Zero(), Vector2::Zero());
    }
    if (!isHold) {
        request.Del<RemapPointComponent>();
    }
}

void RemapPointerSystem::FireJoystick(bool pressed, Vector2 buttonPosition, Vector2 backgroundPosition) {
    _signalBus->Fire(SignalJoystick(pressed, buttonPosition, backgroundPosition));
}

}  // namespace sixages::game
