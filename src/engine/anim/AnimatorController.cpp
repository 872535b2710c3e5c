/*
 * Finds parameters by name hash with a linear search, returning a list position that conditions
 * can store.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace sixages {

int AnimatorController::FindParameter(int nameHash) const {
    const auto found = std::ranges::find(parameters, nameHash, &AnimatorParameter::nameHash);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

}  // namespace sixages
