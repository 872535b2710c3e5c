#pragma once
/// Mesh: triangles with per-vertex normals and their local bounding box; shared, unchanging geometry that
/// renderers draw and the navigation build can read.

#include <cstdint>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"

namespace sixages {

/// Indexed triangle list in mesh space. A triangle's front is the side from which its three corners run
/// clockwise (left-handed convention), so Cross(b - a, c - a) points out of the front. Not changed once made;
/// share it through std::shared_ptr<const Mesh>.
class Mesh {
public:
    /// std::invalid_argument unless there is one normal per vertex, the indices come in threes and every
    /// index names a vertex.
    Mesh(std::vector<Vector3> vertices, std::vector<Vector3> normals, std::vector<std::uint32_t> indices);

    /// Corner positions. [Units: mesh space]
    const std::vector<Vector3>& Vertices() const { return vertices_; }
    /// Unit normals, one per vertex.
    const std::vector<Vector3>& Normals() const { return normals_; }
    /// Three vertex indices per triangle.
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    /// Smallest box around the vertices; empty at the origin for a mesh without vertices.
    const Bounds& GetBounds() const { return bounds_; }
    /// Id unique among the meshes made by this process, for devices that keep a copy. [Range: >= 1]
    std::uint64_t Id() const { return id_; }

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    std::uint64_t id_;
};

}  // namespace sixages
