/*
 * Keeps layer names in one fixed array indexed by layer, where an empty string marks a layer
 * without a name. Layer 0 starts as "Default".
 */
#include "engine/scene/Layers.h"

#include <array>
#include <stdexcept>

namespace sixages {
namespace {
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names{"Default"};
    return names;
}
}  // namespace

void Layers::Define(int index, std::string name) {
    if (index < 0 || index >= kCount || name.empty()) {
        throw std::invalid_argument("Layer " + std::to_string(index) + " cannot be called '" + name + "'");
    }
    Names()[index] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i) {
        // An empty name would otherwise match the first unnamed layer. If two layers share a name,
        // the lower index wins.
        if (!name.empty() && names[i] == name) {
            return i;
        }
    }
    return -1;
}

const std::string& Layers::LayerToName(int index) { return Names().at(index); }

}  // namespace sixages
