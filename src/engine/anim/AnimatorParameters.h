#pragma once
/// AnimatorParameters: the current values of one animator's parameters, and the conditions tested on them.

#include <span>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace sixages {

/// Values by name hash, each checked against the kind the controller gives it; starts at the defaults.
class AnimatorParameters {
public:
    /// The parameters of `controller` (none for null), which must outlive this object.
    explicit AnimatorParameters(const AnimatorController* controller);

    /// Value of the parameter hashed `nameHash`, which must be of kind `type`; bools and triggers read 0
    /// or 1. std::invalid_argument when the controller has no such parameter of that kind.
    float Get(int nameHash, AnimatorParameterType type) const;
    /// Sets it; bools and triggers take 0 or 1. std::invalid_argument as for Get.
    void Set(int nameHash, AnimatorParameterType type, float value);
    /// Whether every one of `conditions` holds.
    bool Hold(std::span<const AnimatorCondition> conditions) const;
    /// Resets the triggers that `conditions` test.
    void ConsumeTriggers(std::span<const AnimatorCondition> conditions);

private:
    std::size_t IndexOf(int nameHash, AnimatorParameterType type) const;
    bool Holds(const AnimatorCondition& condition) const;

    const AnimatorController* controller_;
    std::vector<float> values_;  // by parameter index
};

}  // namespace sixages
