// One float per parameter serves all three kinds: the controller says which kind each is, and every access
// is checked against it, so a script setting a bool where the controller has a trigger is told at once
// instead of silently never taking its transition.
#include "engine/anim/AnimatorParameters.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace sixages {

// values_ runs parallel to the controller's parameters, one float for each in the same order, so
// an index into one is valid in the other. A null controller leaves it empty, and Get and Set then
// throw in IndexOf before they reach an element.
AnimatorParameters::AnimatorParameters(const AnimatorController* controller) : controller_(controller) {
    if (controller != nullptr) {
        for (const AnimatorParameter& parameter : controller->parameters) {
            values_.push_back(parameter.defaultValue);
        }
    }
}

float AnimatorParameters::Get(int nameHash, AnimatorParameterType type) const {
    return values_[IndexOf(nameHash, type)];
}

void AnimatorParameters::Set(int nameHash, AnimatorParameterType type, float value) {
    values_[IndexOf(nameHash, type)] = value;
}

// True for an empty list, so a transition that has only an exit time is not held back here.
bool AnimatorParameters::Hold(std::span<const AnimatorCondition> conditions) const {
    return std::ranges::all_of(conditions, [this](const AnimatorCondition& c) { return Holds(c); });
}

void AnimatorParameters::ConsumeTriggers(std::span<const AnimatorCondition> conditions) {
    for (const AnimatorCondition& condition : conditions) {
        const auto index = static_cast<std::size_t>(condition.parameter);
        // Only triggers are used up. With conditions on a bool and a trigger that both read 1, the
        // trigger drops to 0 and the bool stays 1.
        if (controller_->parameters[index].type == AnimatorParameterType::Trigger) {
            values_[index] = 0.0f;
        }
    }
}

std::size_t AnimatorParameters::IndexOf(int nameHash, AnimatorParameterType type) const {
    const int index = controller_ == nullptr ? -1 : controller_->FindParameter(nameHash);
    // The negative index is tested first: it covers both a null controller and an unknown hash,
    // and it keeps the type lookup from running on either.
    if (index < 0 || controller_->parameters[static_cast<std::size_t>(index)].type != type) {
        const std::string owner = controller_ == nullptr
                                      ? std::string("the animator, which has no controller")
                                      : "animator controller \"" + controller_->name + "\"";
        throw std::invalid_argument("No " +
                                    std::string(kAnimatorParameterTypeNames[static_cast<std::size_t>(type)]) +
                                    " parameter with hash " + std::to_string(nameHash) + " in " + owner);
    }
    return static_cast<std::size_t>(index);
}

bool AnimatorParameters::Holds(const AnimatorCondition& condition) const {
    // The condition carries a parameter index rather than a hash and is not checked here, so it
    // must come from the same controller as the values.
    const float value = values_[static_cast<std::size_t>(condition.parameter)];
    switch (condition.mode) {
        case AnimatorConditionMode::If:
            return value != 0.0f;
        case AnimatorConditionMode::IfNot:
            return value == 0.0f;
        case AnimatorConditionMode::Greater:
            // Greater and Less are both strict: a value of 0.5 against a threshold of 0.5
            // satisfies neither.
            return value > condition.threshold;
        case AnimatorConditionMode::Less:
            return value < condition.threshold;
    }
    return false;
}

}  // namespace sixages
