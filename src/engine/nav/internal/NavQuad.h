#pragma once
/// NavQuad: the one place where the stand-in geometry sources turn a quad into two front-facing triangles.

#include <array>
#include <vector>

#include "engine/core/Vector3.h"

namespace sixages::nav {

/// Appends the quad `corners` (in order around its edge) as two triangles whose front (clockwise seen from
/// outside) faces along `outward`.
void AppendQuad(std::vector<Vector3>& verts, std::vector<int>& indices, const std::array<Vector3, 4>& corners,
                Vector3 outward);

}  // namespace sixages::nav
