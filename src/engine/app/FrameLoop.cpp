// Handlers are kept in one array sorted by phase and order, so a frame is a single pass over it.
// Physics uses a fixed step: the frame's scaled time is accumulated and every whole step runs the physics
// handlers once, so trigger events do not depend on the frame rate.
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
    Time::BeginFrame(dt);
    RunPhase(FramePhase::Input);
    fixedAccumulator_ += Time::DeltaTime();
    while (fixedAccumulator_ >= kFixedStep) {
        fixedAccumulator_ -= kFixedStep;
        ++fixedSteps_;
        RunPhase(FramePhase::Physics);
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
