// Outlines are built in the shape's own frame and turned into world space by its rotation; curved shapes use
// 24-segment circles, plenty for a debug view.
#include "engine/debug/DebugLines.h"

#include <array>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/ColliderShape.h"

namespace sixages {
namespace {

constexpr int kCircleSegments = 24;
const Color kNavColor{0.1f, 0.8f, 1.0f, 1.0f};
const Color kTriggerColor{1.0f, 0.85f, 0.1f, 1.0f};
const Color kSolidColor{0.2f, 1.0f, 0.3f, 1.0f};

// A circle of `radius` around `center` in the plane spanned by axes `u` and `v`; `arc` is the fraction of
// the full turn drawn, starting at +u.
void AppendCircle(Vector3 center, Vector3 u, Vector3 v, float radius, float arc, Color color,
                  std::vector<DebugLine>& out) {
    // Scales the count with the arc so that segments keep their angle: a half turn gets 12 of 15
    // degrees each. The minimum of 1 keeps the division below from being by zero for tiny arcs.
    const int segments = std::max(1, static_cast<int>(kCircleSegments * arc));
    // `u` and `v` must be perpendicular unit vectors, or the circle comes out skewed or scaled.
    auto point = [&](int i) {
        const float angle = 2.0f * Mathf::Pi * arc * static_cast<float>(i) / static_cast<float>(segments);
        return center + u * (std::cos(angle) * radius) + v * (std::sin(angle) * radius);
    };
    for (int i = 0; i < segments; ++i) out.push_back({point(i), point(i + 1), color});
}

}  // namespace

void AppendNavMeshLines(const NavMeshTriangulation& mesh, float lift, std::vector<DebugLine>& out) {
    // The lift is along world Y, not along each triangle's normal.
    const Vector3 up{0.0f, lift, 0.0f};
    // Comparing t + 2 with the size skips an incomplete last triple and, unlike size() - 2, cannot
    // wrap around on an empty mesh.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        for (std::size_t e = 0; e < 3; ++e) {
            const Vector3 a = mesh.vertices[mesh.indices[t + e]] + up;
            // The modulo closes the triangle: edges 0-1, 1-2, 2-0. An edge shared by two triangles
            // is added twice.
            const Vector3 b = mesh.vertices[mesh.indices[t + (e + 1) % 3]] + up;
            out.push_back({a, b, kNavColor});
        }
    }
}

void AppendColliderLines(const ColliderShape& shape, std::vector<DebugLine>& out) {
    const Color color = shape.isTrigger ? kTriggerColor : kSolidColor;
    const Vector3 x = shape.rotation * Vector3::Right();
    const Vector3 y = shape.rotation * Vector3::Up();
    const Vector3 z = shape.rotation * Vector3::Forward();
    switch (shape.kind) {
        case ColliderKind::Box: {
            const Vector3 h = shape.halfExtents;
            // Each bit of `i` picks the sign along one axis: 5 (binary 101) is +x, -y, +z.
            auto corner = [&](int i) {
                return shape.center + x * ((i & 1) ? h.x : -h.x) + y * ((i & 2) ? h.y : -h.y) +
                       z * ((i & 4) ? h.z : -h.z);
            };
            for (int i = 0; i < 8; ++i) {
                for (int bit : {1, 2, 4}) {
                    // Neighbouring corners differ in one bit; going only from the clear bit to the
                    // set one adds each edge once, 8 * 3 / 2 = 12.
                    if ((i & bit) == 0) out.push_back({corner(i), corner(i | bit), color});
                }
            }
            break;
        }
        case ColliderKind::Sphere:
            AppendCircle(shape.center, x, y, shape.radius, 1.0f, color, out);
            AppendCircle(shape.center, y, z, shape.radius, 1.0f, color, out);
            AppendCircle(shape.center, z, x, shape.radius, 1.0f, color, out);
            break;
        case ColliderKind::Capsule: {
            // `height` includes the caps: height 2 and radius 0.5 put the cap centres 0.5 from the
            // middle. A height below twice the radius is clamped to 0, which draws a sphere.
            const float half = std::max(0.0f, shape.height * 0.5f - shape.radius);
            const Vector3 top = shape.center + y * half;
            const Vector3 bottom = shape.center - y * half;
            AppendCircle(top, x, z, shape.radius, 1.0f, color, out);
            AppendCircle(bottom, x, z, shape.radius, 1.0f, color, out);
            for (const Vector3 side : {x, -x, z, -z}) {
                out.push_back({top + side * shape.radius, bottom + side * shape.radius, color});
            }
            // A half arc runs from +u over +v to -u, so passing y as `v` bulges the top caps
            // upwards, and the negated axes below bulge the bottom ones downwards.
            AppendCircle(top, x, y, shape.radius, 0.5f, color, out);
            AppendCircle(top, z, y, shape.radius, 0.5f, color, out);
            AppendCircle(bottom, -x, -y, shape.radius, 0.5f, color, out);
            AppendCircle(bottom, -z, -y, shape.radius, 0.5f, color, out);
            break;
        }
    }
}

}  // namespace sixages
