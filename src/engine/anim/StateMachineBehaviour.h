#pragma once
/// StateMachineBehaviour: code attached to an animator state by type name, told when an animator enters
/// and leaves that state; and the registry that makes such behaviours from the names in controller assets.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace sixages {

class Animator;
struct AnimatorStateInfo;

/// Derive and override the callbacks. Each animator makes its own instance per state that names the type,
/// so an instance may keep what it finds (for example a component among the animator's parents).
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    /// The state begins on layer `layerIndex` of `animator`: as its first state, or as a transition into
    /// it starts.
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                              int /*layerIndex*/) {}
    /// The state is left: when the transition out of it ends.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                             int /*layerIndex*/) {}
};

/// Process-wide table of the behaviour types that controller assets may name. Main thread only.
class StateMachineBehaviourRegistry {
public:
    /// Makes one new behaviour.
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    /// Registers T, made by its default constructor, as `typeName`, replacing an earlier registration.
    template <class T>
    static void Register(std::string typeName) {
        Register(std::move(typeName), [] { return std::make_unique<T>(); });
    }
    /// Registers `factory` as `typeName`, replacing an earlier registration.
    static void Register(std::string typeName, Factory factory);
    /// A new behaviour of the type registered as `typeName`; std::invalid_argument when there is none.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view typeName);
};

}  // namespace sixages
