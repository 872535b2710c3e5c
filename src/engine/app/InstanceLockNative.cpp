// The desktop's claim is not taken here yet: each run may use its data directory.
#include "engine/app/InstanceLock.h"

namespace sixages {

std::optional<std::string> ClaimInstance(const std::string&) {
    return std::nullopt;
}

}  // namespace sixages
