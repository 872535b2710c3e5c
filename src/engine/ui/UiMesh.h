#pragma once
/// UiMesh: the textured quads the graphics of the UI turn into, in draw order, batched by texture.

#include <array>
#include <vector>

#include "engine/render/DeviceTypes.h"

namespace sixages {

class UiTexture;

/// Consecutive quads on one texture.
struct UiBatch {
    /// The texture; null draws untextured (plain white).
    const UiTexture* texture = nullptr;
    /// Four corners per quad, in order round the quad. [Units: screen pixels]
    std::vector<ScreenVertex> vertices;
};

/// Collects quads; a quad on the texture of the batch before it joins that batch.
class UiMesh {
public:
    /// Appends one quad of four corners in order round it.
    void AddQuad(const UiTexture* texture, const std::array<ScreenVertex, 4>& corners);
    /// The batches so far, in the order added.
    const std::vector<UiBatch>& Batches() const { return batches_; }
    /// Forgets every quad.
    void Clear() { batches_.clear(); }

private:
    std::vector<UiBatch> batches_;
};

}  // namespace sixages
