#include "game/simulation/systems/GameTimerSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/simulation/components/ListenerComponents.h"
#include "game/simulation/components/TimerTickEventComponent.h"

namespace sixages::game {

void GameTimerSystem::Init() {
    for (std::int32_t i = 0; i < _timerEntity->GetEntitiesCount(); ++i) {
        const Timer& timer = _timerEntity.Get<TimerComponent>(i).Value;
        _timer = timer.ToFloat();
        _cacheSecond = timer.ToInt();
    }
}

void GameTimerSystem::Run() {
    // Pairs the i-th stage change with the i-th stage entity; with the one stage entity of the game this
    // restarts the clock while a change is pending at DayEnd. Changes beyond the stage entities pair with none.
    const std::int32_t pairs = std::min(_changeStageEvent->GetEntitiesCount(), _gameStage->GetEntitiesCount());
    for (std::int32_t i = 0; i < pairs; ++i) {
        if (_gameStage.Get<GameStageComponent>(i).Value == EGameStage::DayEnd) {
            _timer = 0.0f;
        }
    }
    for (std::int32_t i = 0; i < _gameStage->GetEntitiesCount(); ++i) {
        if (_gameStage.Get<GameStageComponent>(i).Value != EGameStage::Play) {
            return;
        }
    }
    if (_timerEntity->IsEmpty()) {
        return;
    }
    const Entity entity = _timerEntity->GetEntity(0);
    const std::int32_t multiplier = entity.Get<MultiplierComponent>().Value;
    _timer += Time::DeltaTime() * 0.5f * static_cast<float>(multiplier == 0 ? 1 : multiplier);
    Timer& timer = entity.Get<TimerComponent>().Value;
    timer.Increment(_timer);
    const std::int32_t second = timer.ToInt();
    if (second == _cacheSecond) {
        return;
    }
    entity.Get<TimerTickEventComponent>().Second = second;
    _cacheSecond = second;
    const auto& listener = entity.Get<ListenerComponent<Timer>>();
    if (listener.Action) {
        listener.Action(timer);
    }
}

}  // namespace sixages::game
