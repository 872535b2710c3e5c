#pragma once
/// Animator: the behaviour that plays an animator controller on its scene object's children: parameters by
/// hashed name, layers with weights, state behaviours and animation events.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/scene/Behaviour.h"

namespace sixages {

struct AnimatorController;

/// Plays one controller. Parameters may be set at any time; the first Advance binds the controller's
/// paths below the scene object (recording their rest pose), enters each layer's default state, and every
/// Advance then writes the blended pose of all layers: each layer's pose laid over the layers below by its
/// weight, layer 0 over the rest pose. Every layer plays and calls back whatever its weight. Playback goes
/// on where it was when the animator is disabled and enabled again. AnimatorSystem advances running
/// animators in the frame's animation phase. Main thread only.
class Animator final : public Behaviour {
public:
    /// The id by which parameters and states are addressed (32-bit FNV-1a of the name's bytes); the same in
    /// every run, so callers compute it once.
    static constexpr int StringToHash(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char c : name) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        }
        return static_cast<int>(hash);
    }

    /// An animator without a controller; it does nothing and has no parameters or layers.
    Animator();
    /// An animator playing `controller` (null: none).
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    ~Animator() override;

    /// Plays `controller` from the start, with its default parameters and weights; an animator that has
    /// already played puts its transforms back in their rest pose first. Not from state or event callbacks.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    /// The controller played; null if none.
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

    /// Sets the bool parameter `id`; std::invalid_argument unless the controller has a bool with that id.
    void SetBool(int id, bool value);
    /// The bool parameter `id`; std::invalid_argument as for SetBool.
    bool GetBool(int id) const;
    /// Sets the float parameter `id`; std::invalid_argument unless the controller has a float with that id.
    void SetFloat(int id, float value);
    /// The float parameter `id`; std::invalid_argument as for SetFloat.
    float GetFloat(int id) const;
    /// Sets the trigger `id`; it stays set until a transition testing it is taken or ResetTrigger.
    /// std::invalid_argument unless the controller has a trigger with that id.
    void SetTrigger(int id);
    /// Clears the trigger `id`; std::invalid_argument as for SetTrigger.
    void ResetTrigger(int id);

    /// Number of layers of the controller; 0 without one.
    int LayerCount() const;
    /// Index of the layer named `layerName`; -1 if none.
    int GetLayerIndex(std::string_view layerName) const;
    /// Weight of layer `layerIndex`; std::out_of_range outside 0..LayerCount()-1. [Range: 0..1]
    float GetLayerWeight(int layerIndex) const;
    /// Sets it for the next pose; std::out_of_range as for GetLayerWeight. [Range: clamped to 0..1]
    void SetLayerWeight(int layerIndex, float weight);

    /// The state layer `layerIndex` is in (the source, during a transition); std::out_of_range as for
    /// GetLayerWeight.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    /// The state a transition of that layer leads to; all zero outside a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    /// Whether that layer is in a transition.
    bool IsInTransition(int layerIndex) const;

    /// Moves playback on by `dt`, calling state behaviours and animation events as states are entered and
    /// left and event times are passed, then writes the pose. Callbacks may set parameters and weights and
    /// Destroy objects, but not DestroyImmediate this animator. Nothing without a controller;
    /// std::invalid_argument for a negative `dt`; std::runtime_error for a path not found on the first
    /// call, std::invalid_argument for a state behaviour type not registered. [Units: s] [Limit: >= 0]
    void Advance(float dt);

private:
    struct Playback;
    class LayerHooks;

    void OnEnable() override;
    void OnDisable() override;
    void Begin();

    std::shared_ptr<const AnimatorController> controller_;
    std::unique_ptr<Playback> playback_;
};

}  // namespace sixages
