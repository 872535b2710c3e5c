// The rectangle faces along the transform's up, so a tilted or mirrored ground still faces its top side.
#include "engine/nav/NavGround.h"

#include <stdexcept>

#include "engine/nav/internal/NavQuad.h"
#include "engine/scene/Transform.h"

namespace sixages {

void NavGround::SetSize(float sizeX, float sizeZ) {
    if (sizeX < 0.0f || sizeZ < 0.0f) {
        throw std::invalid_argument("NavGround size must not be negative");
    }
    sizeX_ = sizeX;
    sizeZ_ = sizeZ;
}

void NavGround::AppendTriangles(std::vector<Vector3>& worldVerts, std::vector<int>& indices) const {
    const Transform& transform = GetTransform();
    const float x = sizeX_ * 0.5f;
    const float z = sizeZ_ * 0.5f;
    const std::array<Vector3, 4> corners = {
        transform.TransformPoint({-x, 0.0f, -z}), transform.TransformPoint({x, 0.0f, -z}),
        transform.TransformPoint({x, 0.0f, z}), transform.TransformPoint({-x, 0.0f, z})};
    nav::AppendQuad(worldVerts, indices, corners, transform.Up());
}

}  // namespace sixages
