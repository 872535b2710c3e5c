#pragma once
/// MeshBuilder: assembles the procedural meshes from flat patches, surfaces of revolution and discs.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Vector3.h"

namespace sixages {

class Mesh;

/// A point of a profile turned about the Y axis: distance from the axis, height, and the normal in the
/// (radial, up) plane.
struct LatheRing {
    float radius = 0.0f;
    float y = 0.0f;
    float normalRadial = 1.0f;
    float normalUp = 0.0f;
};

/// Collects vertices and clockwise-fronted triangles, then makes the Mesh.
class MeshBuilder {
public:
    /// A flat grid from `corner` spanned by `u` and `v` in `cells` x `cells` squares; its front faces along
    /// Cross(v, u). [Limit: cells >= 1]
    void AddPatch(Vector3 corner, Vector3 u, Vector3 v, int cells);
    /// The surface swept by turning `rings` (bottom to top) about the Y axis in `slices` steps; one vertex
    /// per ring and step so each ring keeps its own normal. [Limit: slices >= 3]
    void AddLathe(std::span<const LatheRing> rings, int slices);
    /// A disc of `radius` at height `y` about the Y axis, facing up or down. [Limit: slices >= 3]
    void AddDisc(float y, float radius, bool facingUp, int slices);
    /// The mesh of everything added.
    std::shared_ptr<const Mesh> Build();

private:
    std::uint32_t AddVertex(Vector3 position, Vector3 normal);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace sixages
