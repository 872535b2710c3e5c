// Component type ids are handed out in first-use order. Names are kept only to make error messages
// readable; demangling happens on demand.
#include "engine/ecs/ComponentType.h"

#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/core/TypeName.h"

namespace sixages {
namespace {
struct TypeInfo {
    const char* mangledName;
    bool isTag;
};
std::vector<TypeInfo>& Types() {
    static std::vector<TypeInfo> types;
    return types;
}
}  // namespace

ComponentTypeId detail::RegisterComponentType(const char* mangledName, bool isTag) {
    auto& types = Types();
    if (types.size() >= std::numeric_limits<ComponentTypeId>::max()) {
        throw std::out_of_range("too many component types");
    }
    types.push_back({mangledName, isTag});
    return static_cast<ComponentTypeId>(types.size() - 1);
}

bool ComponentTypeIsTag(ComponentTypeId id) { return Types().at(id).isTag; }

std::string ComponentTypeName(ComponentTypeId id) {
    const auto& types = Types();
    if (id >= types.size()) {
        return "component #" + std::to_string(id);
    }
    return DemangleTypeName(types[id].mangledName);
}

}  // namespace sixages
