// Time is tracked in seconds per playing state and read as normalised time (passes of the clip). A step
// from normalised time a to b passes the points in (a, b]; entering a state passes its point 0 alone, so an
// event at 0 fires on entry and, for a looping clip, at the start of every later pass. Exit times are
// checked by the same rule on every pass, looping or not.
//
// During a transition both states keep playing and firing events, and no other transition is looked at;
// the state entered gets its enter callbacks when the transition begins, the state left its exit callbacks
// when it ends. The new state starts at time 0 even when the transition began partway through a step.
#include "engine/anim/LayerPlayback.h"

#include <cmath>
#include <limits>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParameters.h"

namespace sixages {
namespace {

// Normalised time before a state has begun: a step from it passes the point 0.
constexpr float kBeforeStart = -std::numeric_limits<float>::infinity();

// How many of the points `point + k` (k = 0, 1, ... when `repeat`, else k = 0) lie in (from, to].
int CountPassed(float from, float to, float point, bool repeat) {
    if (!repeat) {
        return from < point && point <= to ? 1 : 0;
    }
    const float first = from < point ? point : point + std::floor(from - point) + 1.0f;
    return first > to ? 0 : 1 + static_cast<int>(std::floor(to - first));
}

}  // namespace

LayerPlayback::LayerPlayback(const AnimatorLayer& layer)
    : layer_(&layer), current_{layer.defaultState, 0.0f} {}

void LayerPlayback::Enter(ILayerListener& listener) {
    listener.OnStateEntered(current_.state, Info(current_));
    FireEvents(current_, kBeforeStart, 0.0f, listener);
}

void LayerPlayback::Advance(float dt, AnimatorParameters& parameters, ILayerListener& listener) {
    if (transition_ != nullptr) {
        Step(current_, dt, listener);
        Step(next_, dt, listener);
        transitionTime_ += dt;
        if (transitionTime_ >= transition_->duration) {
            Finish(listener);
        }
        return;
    }
    const float before = Normalized(current_);
    Step(current_, dt, listener);
    if (const AnimatorTransition* due = Due(before, Normalized(current_), parameters)) {
        Begin(*due, parameters, listener);
    }
}

void LayerPlayback::ApplyTo(Pose& pose, float weight) {
    source_ = pose;
    SampleClip(layer_->states[static_cast<std::size_t>(current_.state)].clip, current_.time, source_);
    if (transition_ != nullptr) {
        target_ = pose;
        SampleClip(layer_->states[static_cast<std::size_t>(next_.state)].clip, next_.time, target_);
        BlendPose(source_, target_, transitionTime_ / transition_->duration);
    }
    BlendPose(pose, source_, weight);
}

AnimatorStateInfo LayerPlayback::Current() const {
    return Info(current_);
}

AnimatorStateInfo LayerPlayback::Next() const {
    return transition_ != nullptr ? Info(next_) : AnimatorStateInfo{};
}

AnimatorStateInfo LayerPlayback::Info(const Playing& playing) const {
    const AnimatorState& state = layer_->states[static_cast<std::size_t>(playing.state)];
    return {state.nameHash, Normalized(playing), state.clip.length, state.clip.loop};
}

float LayerPlayback::Normalized(const Playing& playing) const {
    return playing.time / layer_->states[static_cast<std::size_t>(playing.state)].clip.length;
}

void LayerPlayback::Step(Playing& playing, float dt, ILayerListener& listener) {
    const float before = Normalized(playing);
    playing.time += dt;
    FireEvents(playing, before, Normalized(playing), listener);
}

void LayerPlayback::FireEvents(const Playing& playing, float from, float to, ILayerListener& listener) const {
    const AnimationClip& clip = layer_->states[static_cast<std::size_t>(playing.state)].clip;
    for (const AnimationEvent& event : clip.events) {
        for (int pass = CountPassed(from, to, event.time, clip.loop); pass > 0; --pass) {
            listener.OnEvent(event.method);
        }
    }
}

const AnimatorTransition* LayerPlayback::Due(float from, float to,
                                             const AnimatorParameters& parameters) const {
    const auto due = [&](const AnimatorTransition& transition) {
        return (!transition.hasExitTime || CountPassed(from, to, transition.exitTime, true) > 0) &&
               parameters.Hold(transition.conditions);
    };
    for (const AnimatorTransition& transition : layer_->transitions) {
        if (transition.from == kAnyState && transition.to != current_.state && due(transition)) {
            return &transition;
        }
    }
    for (const AnimatorTransition& transition : layer_->transitions) {
        if (transition.from == current_.state && due(transition)) {
            return &transition;
        }
    }
    return nullptr;
}

void LayerPlayback::Begin(const AnimatorTransition& transition, AnimatorParameters& parameters,
                          ILayerListener& listener) {
    parameters.ConsumeTriggers(transition.conditions);
    transition_ = &transition;
    transitionTime_ = 0.0f;
    next_ = {transition.to, 0.0f};
    listener.OnStateEntered(next_.state, Info(next_));
    FireEvents(next_, kBeforeStart, 0.0f, listener);
    if (transition.duration <= 0.0f) {
        Finish(listener);
    }
}

void LayerPlayback::Finish(ILayerListener& listener) {
    const Playing left = current_;
    current_ = next_;
    next_ = {};
    transition_ = nullptr;
    listener.OnStateExited(left.state, Info(left));
}

}  // namespace sixages
