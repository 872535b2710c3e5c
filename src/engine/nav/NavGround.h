#pragma once
/// NavGround: a flat rectangle of walkable ground on a scene object, the stand-in for a ground tile's
/// render mesh.

#include "engine/core/Vector3.h"
#include "engine/core/Vector2.h"
#include "engine/nav/INavGeometrySource.h"
#include "engine/scene/Component.h"

namespace sixages {

/// A rectangle in the object's local x-z plane, centred on its origin and facing +Y, placed by its
/// transform.
class NavGround final : public Component, public INavGeometrySource {
public:
    /// Sets the full size along local x and z; std::invalid_argument for a negative one. [Units: local]
    /// [Limit: >= 0]
    void SetSize(float sizeX, float sizeZ);
    /// SetSize from [x, z].
    void SetSizeXZ(Vector2 size) { SetSize(size.x, size.y); }
    /// Marks the ground for surfaces that collect marked sources whatever the layer.
    void SetNavMarked(bool marked) { marked_ = marked; }

    /// Two triangles facing up.
    void AppendTriangles(std::vector<Vector3>& worldVerts, std::vector<int>& indices) const override;
    NavArea Area() const override { return NavArea::Walkable; }
    bool NavMarked() const override { return marked_; }

private:
    float sizeX_ = 10.0f;
    float sizeZ_ = 10.0f;
    bool marked_ = false;
};

}  // namespace sixages
