#pragma once
/// NavBox: a box of navigation geometry on a scene object, for obstacles and blocks of ground that have no
/// render mesh (tests, blockouts).

#include "engine/core/Vector3.h"
#include "engine/nav/INavGeometrySource.h"
#include "engine/scene/Component.h"

namespace sixages {

/// A box in the object's local space, placed by its transform (position, rotation and scale).
class NavBox final : public Component, public INavGeometrySource {
public:
    /// Centre in local space. [Units: local]
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    /// Full size in local space; std::invalid_argument for a negative axis. [Units: local] [Limit: >= 0]
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size);
    /// Walkable (its top carries the mesh) or NotWalkable (it only blocks); Walkable by default.
    void SetArea(NavArea area) { area_ = area; }
    /// Marks the box for surfaces that collect marked sources whatever the layer.
    void SetNavMarked(bool marked) { marked_ = marked; }

    /// The 12 triangles of the box's faces, facing out.
    void AppendTriangles(std::vector<Vector3>& worldVerts, std::vector<int>& indices) const override;
    NavArea Area() const override { return area_; }
    bool NavMarked() const override { return marked_; }

private:
    Vector3 center_ = Vector3::Zero();
    Vector3 size_ = Vector3::One();
    NavArea area_ = NavArea::Walkable;
    bool marked_ = false;
};

}  // namespace sixages
