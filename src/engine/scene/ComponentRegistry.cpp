/*
 * Keeps one process-wide table of component types, created on first use, and looks types up by
 * name without copying it.
 */
#include "engine/scene/ComponentRegistry.h"

namespace sixages {

ComponentRegistry& ComponentRegistry::Main() {
    static ComponentRegistry registry;
    return registry;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

}  // namespace sixages
