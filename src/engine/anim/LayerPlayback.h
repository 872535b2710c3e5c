#pragma once
/// LayerPlayback: one layer of an animator at play: the state it is in, the transition under way, and the
/// pose they give.

#include <string>

#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimatorStateInfo.h"

namespace sixages {

class AnimatorParameters;
struct AnimatorLayer;
struct AnimatorTransition;

/// What a layer reports while it plays; the Animator turns it into state behaviour and event calls.
class ILayerListener {
public:
    virtual ~ILayerListener() = default;
    /// State `state` (an index into the layer's states) begins.
    virtual void OnStateEntered(int state, const AnimatorStateInfo& info) = 0;
    /// State `state` has been left.
    virtual void OnStateExited(int state, const AnimatorStateInfo& info) = 0;
    /// The clip of a playing state has passed an event calling `method`.
    virtual void OnEvent(const std::string& method) = 0;
};

/// Plays one layer; the layer (part of a controller) must outlive it. The listener may change parameters
/// and layer weights but not the playback itself.
class LayerPlayback {
public:
    /// Ready to Enter the layer's default state.
    explicit LayerPlayback(const AnimatorLayer& layer);

    /// Begins the default state: its enter callbacks and its events at time 0.
    void Enter(ILayerListener& listener);
    /// Moves time on by `dt`, firing the events passed. Outside a transition it then takes the first
    /// transition that is due, consuming its triggers; within one, it finishes the transition once its
    /// duration is over. [Units: s] [Limit: >= 0]
    void Advance(float dt, AnimatorParameters& parameters, ILayerListener& listener);
    /// Lays this layer's pose over `pose` (the layers below) by `weight`. [Range: 0..1]
    void ApplyTo(Pose& pose, float weight);

    /// The state the layer is in (the source, during a transition).
    AnimatorStateInfo Current() const;
    /// The state a transition leads to; all zero outside a transition.
    AnimatorStateInfo Next() const;
    /// Whether a transition is under way.
    bool InTransition() const { return transition_ != nullptr; }

private:
    struct Playing {
        int state = 0;
        float time = 0.0f;  // seconds in the state
    };

    AnimatorStateInfo Info(const Playing& playing) const;
    float Normalized(const Playing& playing) const;
    void Step(Playing& playing, float dt, ILayerListener& listener);
    void FireEvents(const Playing& playing, float from, float to, ILayerListener& listener) const;
    const AnimatorTransition* Due(float from, float to, const AnimatorParameters& parameters) const;
    void Begin(const AnimatorTransition& transition, AnimatorParameters& parameters,
               ILayerListener& listener);
    void Finish(ILayerListener& listener);

    const AnimatorLayer* layer_;
    Playing current_;
    Playing next_;
    const AnimatorTransition* transition_ = nullptr;
    float transitionTime_ = 0.0f;  // seconds since the transition began
    Pose source_;                  // scratch poses for ApplyTo
    Pose target_;
};

}  // namespace sixages
