#pragma once
/// INavGeometrySource: what a navigation surface collects: a component that hands over its triangles in
/// world space (render meshes, the NavBox and NavGround stand-ins).

#include <cstddef>
#include <vector>

#include "engine/core/Vector3.h"

namespace sixages {

/// What collected triangles give the mesh.
enum class NavArea {
    /// Ground agents may walk on where its slope and clearance allow.
    Walkable = 0,
    /// Solid that blocks but never carries the mesh (its top is not walkable).
    NotWalkable = 1,
};

/// Implemented by components. A NavMeshSurface collects the sources on its active descendants whose scene
/// object's layer is in its settings' collectLayers, or that are marked when its settings collect marked
/// sources.
class INavGeometrySource {
public:
    virtual ~INavGeometrySource();
    INavGeometrySource(const INavGeometrySource&) = delete;
    INavGeometrySource& operator=(const INavGeometrySource&) = delete;

    /// Appends the triangles as they are now: corners to `worldVerts` (world space) and three indices per
    /// triangle into `worldVerts`, counted from its start. Front faces are clockwise seen from outside,
    /// so ground that faces up is clockwise seen from above; back-facing ground is not walkable.
    virtual void AppendTriangles(std::vector<Vector3>& worldVerts, std::vector<int>& indices) const = 0;
    /// What the triangles give the mesh.
    virtual NavArea Area() const = 0;
    /// Whether the source asks to be collected whatever its layer (a "navigation static" mark).
    virtual bool NavMarked() const = 0;

    /// Every source that exists, active or not, in no set order, so a surface finds its sources without
    /// walking every object below it. Main thread.
    static const std::vector<INavGeometrySource*>& All();

protected:
    INavGeometrySource();

private:
    std::size_t listed_;  // index in All()
};

}  // namespace sixages
