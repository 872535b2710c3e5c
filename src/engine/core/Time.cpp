// A frame lasts the duration given to BeginFrame; CurrentTime and UnscaledTime are the clocks at its start,
// so they add up the frames before it. The time scale is applied when a frame begins: a change made during
// a frame shows from the next one, and every reader sees the same DeltaTime within a frame.
#include "engine/core/Time.h"

#include <stdexcept>

namespace sixages {
namespace {

struct Clock {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double currentTime = 0.0;
    double unscaledTime = 0.0;
    int frameCount = 0;
    float timeScale = 1.0f;
};

Clock& TheClock() {
    static Clock clock;
    return clock;
}

}  // namespace

float Time::DeltaTime() {
    return TheClock().deltaTime;
}

float Time::UnscaledDeltaTime() {
    return TheClock().unscaledDeltaTime;
}

double Time::CurrentTime() {
    return TheClock().currentTime;
}

double Time::UnscaledTime() {
    return TheClock().unscaledTime;
}

int Time::FrameCount() {
    return TheClock().frameCount;
}

float Time::TimeScale() {
    return TheClock().timeScale;
}

void Time::SetTimeScale(float scale) {
    // Written so that NaN fails too.
    if (!(scale >= 0.0f)) {
        throw std::invalid_argument("Time scale must not be negative");
    }
    TheClock().timeScale = scale;
}

void Time::BeginFrame(float unscaledDelta) {
    if (!(unscaledDelta >= 0.0f)) {
        throw std::invalid_argument("Frame duration must not be negative");
    }
    Clock& clock = TheClock();
    clock.currentTime += clock.deltaTime;
    clock.unscaledTime += clock.unscaledDeltaTime;
    clock.unscaledDeltaTime = unscaledDelta;
    clock.deltaTime = unscaledDelta * clock.timeScale;
    ++clock.frameCount;
}

void Time::Reset() {
    TheClock() = Clock{};
}

}  // namespace sixages
