/*
 * Appends quads to the last batch while the texture stays the same; textures A, B, A make three
 * batches, which preserves draw order.
 */
#include "engine/ui/UiMesh.h"

namespace sixages {

void UiMesh::AddQuad(const UiTexture* texture, const std::array<ScreenVertex, 4>& corners) {
    if (batches_.empty() || batches_.back().texture != texture) {
        batches_.push_back({texture, {}});
    }
    auto& vertices = batches_.back().vertices;
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

}  // namespace sixages
