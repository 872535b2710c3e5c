#pragma once
/// AnimatorController: the animation state machine an Animator plays, as read from an asset in
/// assets/anim/: parameters, layers of states with procedural clips, and the transitions between states.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"

namespace sixages {

/// What kind of value a parameter holds.
enum class AnimatorParameterType { Float, Bool, Trigger };
/// The kinds as assets and messages name them, by value.
inline constexpr std::array<std::string_view, 3> kAnimatorParameterTypeNames = {"Float", "Bool", "Trigger"};

/// A named value that transition conditions test; scripts address it by Animator::StringToHash(name).
struct AnimatorParameter {
    /// Name as written in the asset.
    std::string name;
    /// Animator::StringToHash(name).
    int nameHash = 0;
    /// What the value means.
    AnimatorParameterType type = AnimatorParameterType::Bool;
    /// Value at the start; bools and triggers hold 0 (false) or 1 (true).
    float defaultValue = 0.0f;
};

/// How a condition tests its parameter: If and IfNot for bools (If alone for triggers), Greater and Less
/// for floats.
enum class AnimatorConditionMode { If, IfNot, Greater, Less };
/// The modes as assets name them, by value.
inline constexpr std::array<std::string_view, 4> kAnimatorConditionModeNames = {"If", "IfNot", "Greater",
                                                                                "Less"};

/// One test that a transition needs to pass.
struct AnimatorCondition {
    /// Index into AnimatorController::parameters.
    int parameter = 0;
    /// The test made.
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    /// What Greater and Less compare with (strictly).
    float threshold = 0.0f;
};

/// One key of a channel, reached by linear interpolation from the key before.
struct Vector3Key {
    /// When, from the clip's start. [Units: s] [Range: 0..clip length]
    float time = 0.0f;
    /// The channel's value then.
    Vector3 value;
};

/// The keys of one transform below the animator, per channel; an empty channel is left alone by the clip.
struct TransformTrack {
    /// Index into AnimatorController::paths.
    int path = 0;
    /// Local positions. [Units: world]
    std::vector<Vector3Key> position;
    /// Local rotations as Euler angles, interpolated as angles (so 0 to 360 is a full turn). [Units: degrees]
    std::vector<Vector3Key> rotation;
    /// Local scales.
    std::vector<Vector3Key> scale;
};

/// A call of `method` on the behaviours of the animator's object when the clip passes `time`.
struct AnimationEvent {
    /// Point of the clip as a fraction of its length. [Range: 0..1]
    float time = 0.0f;
    /// Name registered with AnimationEventRegistry.
    std::string method;
};

/// A procedural clip: keyed local transforms of named child objects.
struct AnimationClip {
    /// Duration of one pass. [Units: s] [Limit: > 0]
    float length = 1.0f;
    /// Whether the clip starts over after each pass; otherwise it holds its last pose.
    bool loop = false;
    /// At most one per path.
    std::vector<TransformTrack> tracks;
    /// Sorted by time.
    std::vector<AnimationEvent> events;
};

/// One state of a layer: a clip, and the behaviours told when the state is entered and left.
struct AnimatorState {
    /// Unique within the layer; never "Any".
    std::string name;
    /// Animator::StringToHash(name).
    int nameHash = 0;
    /// What the state plays.
    AnimationClip clip;
    /// Type names registered with StateMachineBehaviourRegistry; one instance each per animator.
    std::vector<std::string> behaviours;
};

/// `AnimatorTransition::from` of a transition that may leave any state.
inline constexpr int kAnyState = -1;

/// A way from one state (or any) to another, taken when its conditions hold and its exit time has come.
struct AnimatorTransition {
    /// Index into AnimatorLayer::states, or kAnyState. A transition from any state never leads to the state
    /// the layer is in.
    int from = kAnyState;
    /// Index into AnimatorLayer::states.
    int to = 0;
    /// All must hold; the triggers among them are reset when the transition is taken.
    std::vector<AnimatorCondition> conditions;
    /// Whether the transition waits for `exitTime`.
    bool hasExitTime = false;
    /// Normalised time of the state at which the transition is checked, once per pass: at exitTime,
    /// exitTime + 1, exitTime + 2 and so on. [Limit: >= 0]
    float exitTime = 1.0f;
    /// Length of the cross-fade into the next state; 0 switches at once. [Units: s] [Limit: >= 0]
    float duration = 0.0f;
};

/// A state machine whose pose is laid over the layers below it by its weight.
struct AnimatorLayer {
    /// Unique within the controller.
    std::string name;
    /// Weight at the start. [Range: 0..1]
    float defaultWeight = 1.0f;
    /// Index into `states` of the state the layer starts in.
    int defaultState = 0;
    /// At least one.
    std::vector<AnimatorState> states;
    /// Checked in order, the ones from any state first.
    std::vector<AnimatorTransition> transitions;
};

/// A transform below the animator that some clip animates, and which of its channels any clip keys.
struct AnimatedPath {
    /// Child names joined by '/' from the animator's object; empty for the object itself.
    std::string path;
    /// Whether some clip keys the local position.
    bool position = false;
    /// Whether some clip keys the local rotation.
    bool rotation = false;
    /// Whether some clip keys the local scale.
    bool scale = false;
};

/// The whole controller; shared read-only by every animator that plays it.
struct AnimatorController {
    /// The asset's file name without extension.
    std::string name;
    /// Names and hashes are unique.
    std::vector<AnimatorParameter> parameters;
    /// At least one; layer 0 lies at the bottom.
    std::vector<AnimatorLayer> layers;
    /// Every path any track animates, each once.
    std::vector<AnimatedPath> paths;

    /// Index into `parameters` of the one whose name hashes to `nameHash`; -1 if none.
    int FindParameter(int nameHash) const;
};

}  // namespace sixages
