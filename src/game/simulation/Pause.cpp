// The pause is the engine's time scale rather than a flag each system would have to test: what moves by
// frame time (the systems, physics steps, animators, agents, particles, scaled tweens and timers) stops
// by itself, and trigger contacts cannot start without physics steps.
#include "game/simulation/Pause.h"

#include "engine/core/Time.h"

namespace sixages::game {

void PauseService::PauseGame(bool value) {
    if (value == _paused) {
        return;
    }
    _paused = value;
    if (value) {
        _resumeScale = Time::TimeScale();
        Time::SetTimeScale(0.0f);
    } else {
        Time::SetTimeScale(_resumeScale);
    }
}

}  // namespace sixages::game
