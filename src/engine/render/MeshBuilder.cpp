// Winding: a quad a-b-c-d whose corners run clockwise seen from its front gives the triangles (a, b, c) and
// (a, c, d), so Cross(b - a, c - a) points out of the front. A patch walks from its corner up `v` before
// across `u`, which is why its front is Cross(v, u). The lathe turns its profile by the angle t with
// direction (sin t, 0, cos t); going round that way, (next step, then up) is clockwise seen from outside.
#include "engine/render/MeshBuilder.h"

#include <cmath>
#include <utility>

#include "engine/core/Mathf.h"
#include "engine/render/Mesh.h"

namespace sixages {

namespace {

constexpr float kPointRadius = 1e-6f;

Vector3 Around(float angle, float radial, float up) {
    return {radial * std::sin(angle), up, radial * std::cos(angle)};
}

float StepAngle(int step, int slices) {
    return 2.0f * Mathf::Pi * static_cast<float>(step) / static_cast<float>(slices);
}

}  // namespace

std::uint32_t MeshBuilder::AddVertex(Vector3 position, Vector3 normal) {
    vertices_.push_back(position);
    normals_.push_back(normal.Normalized());
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices_.insert(indices_.end(), {a, b, c, a, c, d});
}

void MeshBuilder::AddPatch(Vector3 corner, Vector3 u, Vector3 v, int cells) {
    const Vector3 normal = Vector3::Cross(v, u);
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const auto row = static_cast<std::uint32_t>(cells + 1);
    for (int i = 0; i <= cells; ++i) {
        for (int j = 0; j <= cells; ++j) {
            const float s = static_cast<float>(i) / static_cast<float>(cells);
            const float t = static_cast<float>(j) / static_cast<float>(cells);
            AddVertex(corner + u * s + v * t, normal);
        }
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(cells); ++i) {
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(cells); ++j) {
            const std::uint32_t a = first + i * row + j;
            AddQuad(a, a + 1, a + row + 1, a + row);
        }
    }
}

void MeshBuilder::AddLathe(std::span<const LatheRing> rings, int slices) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const auto perRing = static_cast<std::uint32_t>(slices + 1);
    for (const LatheRing& ring : rings) {
        for (int step = 0; step <= slices; ++step) {
            const float angle = StepAngle(step, slices);
            AddVertex(Around(angle, ring.radius, ring.y), Around(angle, ring.normalRadial, ring.normalUp));
        }
    }
    for (std::uint32_t r = 0; r + 1 < rings.size(); ++r) {
        // A ring of radius 0 (a pole, an apex) makes one triangle of each quad collapse; it is left out.
        const bool pointBelow = std::abs(rings[r].radius) < kPointRadius;
        const bool pointAbove = std::abs(rings[r + 1].radius) < kPointRadius;
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(slices); ++s) {
            const std::uint32_t below = first + r * perRing + s;
            const std::uint32_t above = below + perRing;
            if (!pointAbove) {
                indices_.insert(indices_.end(), {below + 1, above + 1, above});
            }
            if (!pointBelow) {
                indices_.insert(indices_.end(), {below + 1, above, below});
            }
        }
    }
}

void MeshBuilder::AddDisc(float y, float radius, bool facingUp, int slices) {
    const Vector3 normal = facingUp ? Vector3::Up() : Vector3::Down();
    const std::uint32_t centre = AddVertex({0.0f, y, 0.0f}, normal);
    for (int step = 0; step <= slices; ++step) {
        AddVertex(Around(StepAngle(step, slices), radius, y), normal);
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(slices); ++s) {
        const std::uint32_t here = centre + 1 + s;
        if (facingUp) {
            indices_.insert(indices_.end(), {centre, here, here + 1});
        } else {
            indices_.insert(indices_.end(), {centre, here + 1, here});
        }
    }
}

std::shared_ptr<const Mesh> MeshBuilder::Build() {
    return std::make_shared<const Mesh>(std::move(vertices_), std::move(normals_), std::move(indices_));
}

}  // namespace sixages
