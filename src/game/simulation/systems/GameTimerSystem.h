#pragma once
/// GameTimerSystem: advances the game clock while play runs and marks each new whole second.

#include <cstdint>
#include <memory>

#include "engine/di/Deps.h"

#include "engine/ecs/System.h"
#include "game/simulation/SystemKinds.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/components/TriggerComponents.h"

namespace sixages::game {

/// Listed in both the init and the update lists, so it runs twice per frame, each time by half the frame
/// time times the multiplier.
class ICommonParamsBase;

class GameTimerSystem final : public EcsSystem, public IEcsInitSystem, public IEcsUpdateSystem {
public:
    using Dependencies = di::Deps<ICommonParamsBase>;
    /// The common parameters are held, not used.
    explicit GameTimerSystem(std::shared_ptr<ICommonParamsBase> commonParamsBase)
        : _commonParamsBase(std::move(commonParamsBase)) {}

    /// Takes the clock from the last timer entity. Idempotent.
    void Init() override;
    /// One half step of the clock.
    void Run() override;

private:
    std::shared_ptr<ICommonParamsBase> _commonParamsBase;
    EcsWorld _world{this};
    EcsFilter<Inc<GameStageComponent>> _gameStage{this};
    EcsFilter<Inc<TimerComponent>> _timerEntity{this};
    EcsFilter<Inc<ChangeStageComponent>> _changeStageEvent{this};
    std::int32_t _cacheSecond = 2147483647;
    float _timer = 0.0f;
};

}  // namespace sixages::game
