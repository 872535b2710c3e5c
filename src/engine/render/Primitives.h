#pragma once
/// Primitives: the procedural meshes the game is built from (box, sphere, cylinder, cone, capsule, plane,
/// quad), each with smooth or flat normals as its shape asks.

#include <memory>

namespace sixages {

class Mesh;

/// The built-in shapes, centred on the origin and sized so that a transform's scale gives the real size.
enum class PrimitiveType {
    Box,       ///< 1 x 1 x 1 cube
    Sphere,    ///< diameter 1
    Cylinder,  ///< diameter 1, height 2 along Y, with caps
    Cone,      ///< base diameter 1 at y = -0.5, apex at y = +0.5, with a base cap
    Capsule,   ///< diameter 1, height 2 along Y (a cylinder of height 1 between two half spheres)
    Plane,     ///< 10 x 10 in the XZ plane facing +Y, in 10 x 10 cells
    Quad,      ///< 1 x 1 in the XY plane facing -Z, towards a camera that looks along +Z
};

/// The mesh of `type`, made on first use and shared by every later call so that renderers of one shape draw
/// together. Main thread only.
const std::shared_ptr<const Mesh>& PrimitiveMesh(PrimitiveType type);

}  // namespace sixages
