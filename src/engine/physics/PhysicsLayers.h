#pragma once
/// PhysicsLayers: the names of the physics layers (a scene object's layer index) and which pairs of layers
/// collide, as authored in assets/config/physics.json.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Layers.h"

namespace sixages {

/// Layer names in index order and a symmetric collision matrix. A layer index without a name collides
/// with nothing.
class PhysicsLayers {
public:
    /// Number of layer indices. A scene object's layer lies in 0..kMaxLayers-1.
    static constexpr int kMaxLayers = Layers::kCount;

    /// The layers of a world that was given none: "Default" at index 0, colliding with itself.
    PhysicsLayers();

    /// The layers in the JSON file `file`; see Parse for its form.
    static PhysicsLayers Load(const std::filesystem::path& file);
    /// The layers in `text`: {"layers": [names in index order], "collisions": [[name, name], ...]}, with 1
    /// to 32 distinct non-empty names; each listed pair collides both ways, no other pair does. Throws
    /// std::runtime_error "<file>: <JSON pointer>: <what is wrong>", with `file` naming the text.
    static PhysicsLayers Parse(std::string_view text, const std::string& file);

    /// Number of named layers. [Range: 1..32]
    int Count() const { return static_cast<int>(names_.size()); }
    /// Index of the layer called `name`; std::invalid_argument when no layer is.
    int NameToLayer(std::string_view name) const;
    /// Name of layer `layer`; "" for an index without a layer.
    std::string LayerToName(int layer) const;
    /// Whether colliders on layers `a` and `b` may touch; false when either has no name.
    bool Collide(int a, int b) const;

private:
    std::vector<std::string> names_;
    // Bit b of masks_[a] says whether layers a and b collide.
    std::array<std::uint32_t, kMaxLayers> masks_{};
};

}  // namespace sixages
