/*
 * Keeps a process-wide map from type name to factory, which Register fills and Create looks up to
 * build a behaviour.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include <map>
#include <stdexcept>

namespace sixages {
namespace {

std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>>& Factories() {
    // Built on the first call, so registering during static initialisation works in any order.
    // std::less<> lets Create search by string_view.
    static std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void StateMachineBehaviourRegistry::Register(std::string typeName, Factory factory) {
    // Registering a name again replaces its earlier factory.
    Factories().insert_or_assign(std::move(typeName), std::move(factory));
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourRegistry::Create(std::string_view typeName) {
    const auto found = Factories().find(typeName);
    if (found == Factories().end()) {
        throw std::invalid_argument("No state machine behaviour is registered as \"" + std::string(typeName) +
                                    "\"");
    }
    return found->second();
}

}  // namespace sixages
