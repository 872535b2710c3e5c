#pragma once
/// Layers: the names of the 32 scene-object layers, shared by templates, physics and rendering.

#include <string>
#include <string_view>

namespace sixages {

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
