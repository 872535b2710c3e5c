#pragma once
/// Layers: the names of the 32 scene-object layers, shared by templates, physics and rendering.

#include <cstdint>
#include <string>
#include <string_view>

namespace sixages {

/// A set of layers: bit n set for layer n. Templates write it as a list of layer names or numbers ([] for
/// none).
struct LayerMask {
    /// The layers whose bits are set in `layerBits`; implicit, so a plain mask passes for one.
    constexpr LayerMask(std::uint32_t layerBits = 0) : bits(layerBits) {}
    std::uint32_t bits;
};

/// Process-wide table of layer names by index. Main thread only.
class Layers {
public:
    /// Number of layers; a layer index lies in 0..kCount-1.
    static constexpr int kCount = 32;

    /// Names layer `index`. std::invalid_argument outside 0..31 or for an empty name.
    static void Define(int index, std::string name);
    /// The index of a named layer, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// The name of a layer; empty when it has none.
    static const std::string& LayerToName(int index);
};

}  // namespace sixages
