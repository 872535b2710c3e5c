// Handlers are kept in one array sorted by phase and order, so a frame is a single pass over it.
// Physics uses a fixed step: the frame's scaled time is accumulated and every whole step runs the physics
// handlers once, so trigger events do not depend on the frame rate. Both the time a frame adds and the steps
// it runs are bounded, as game engines bound them: an absurd frame time would otherwise keep the step loop
// running for ever (an infinite one) or for minutes, with no frame ever ending.
#include "engine/app/FrameLoop.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace sixages {

void FrameLoop::AddHandler(FramePhase phase, std::function<void()> handler, int order) {
    const auto after = std::upper_bound(handlers_.begin(), handlers_.end(), std::pair{phase, order},
                                        [](const std::pair<FramePhase, int>& key, const Handler& h) {
                                            return key < std::pair{h.phase, h.order};
                                        });
    handlers_.insert(after, Handler{phase, order, std::move(handler)});
}

void FrameLoop::RunFrame(float dt) {
    Time::BeginFrame(std::min(dt, kMaxFrameTime));
    RunPhase(FramePhase::Input);
    fixedAccumulator_ += std::min(Time::DeltaTime(), kMaxFrameTime);  // a time scale may stretch it again
    int steps = 0;
    for (; fixedAccumulator_ >= kFixedStep && steps < kMaxStepsPerFrame; ++steps) {
        fixedAccumulator_ -= kFixedStep;
        RunPhase(FramePhase::Physics);
    }
    fixedSteps_ += steps;
    if (fixedAccumulator_ >= kFixedStep) {
        fixedAccumulator_ = 0.0f;
    }
    for (FramePhase phase : {FramePhase::Update, FramePhase::Animation, FramePhase::Tweens, FramePhase::LateUpdate}) {
        RunPhase(phase);
    }
    if (renderEnabled_) {
        RunPhase(FramePhase::Render);
    }
    RunPhase(FramePhase::EndOfFrame);
}

void FrameLoop::RunPhase(FramePhase phase) {
    const auto first = std::find_if(handlers_.begin(), handlers_.end(), [&](const Handler& h) { return h.phase == phase; });
    for (auto it = first; it != handlers_.end() && it->phase == phase; ++it) {
        it->run();
    }
}

}  // namespace sixages
