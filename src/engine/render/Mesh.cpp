/*
 * Takes over the three arrays, derives the box and id from them, then throws if they do not fit
 * together, so a finished mesh has one normal per vertex and no index out of range.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <stdexcept>
#include <utility>

namespace sixages {

namespace {

std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

Bounds BoundsOf(const std::vector<Vector3>& vertices) {
    if (vertices.empty()) {
        return {};
    }
    // Starts from the first vertex, not the origin, so a mesh lying far from the origin does not
    // get a box stretched to reach it.
    Bounds bounds{vertices.front(), Vector3::Zero()};
    for (const Vector3& v : vertices) {
        bounds.Encapsulate(v);
    }
    return bounds;
}

}  // namespace

// Members are initialised in the order the class declares them, so `bounds_` must stay declared
// after `vertices_`, which it reads.
Mesh::Mesh(std::vector<Vector3> vertices, std::vector<Vector3> normals, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)),
      normals_(std::move(normals)),
      indices_(std::move(indices)),
      bounds_(BoundsOf(vertices_)),
      id_(NextMeshId()) {
    if (normals_.size() != vertices_.size()) {
        throw std::invalid_argument("A mesh needs one normal per vertex");
    }
    if (indices_.size() % 3 != 0) {
        throw std::invalid_argument("Mesh indices must come in threes, one triple per triangle");
    }
    for (std::uint32_t index : indices_) {
        if (index >= vertices_.size()) {
            throw std::invalid_argument("A mesh index names a vertex that does not exist");
        }
    }
}

}  // namespace sixages
