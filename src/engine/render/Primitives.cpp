// Round shapes are built from one profile turned about Y (MeshBuilder::AddLathe), flat ones from patches.
// Segment counts are kept low because the software rasteriser shades every vertex on one thread: a scene of
// 1,500 objects must stay within a frame's budget.
#include "engine/render/Primitives.h"

#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

namespace sixages {

namespace {

constexpr int kSlices = 12;
constexpr int kSphereStacks = 8;
constexpr int kCapStacks = 3;

// Rings of a half-round end of `radius` centred at height `centreY`, from latitude `fromDegrees` to
// `toDegrees` (-90 the bottom pole, +90 the top).
void AppendRoundRings(std::vector<LatheRing>& rings, float radius, float centreY, float fromDegrees,
                      float toDegrees, int stacks) {
    for (int i = 0; i <= stacks; ++i) {
        const float latitude =
            Mathf::Deg2Rad * (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / stacks);
        const float c = std::cos(latitude);
        const float s = std::sin(latitude);
        rings.push_back({radius * c, centreY + radius * s, c, s});
    }
}

std::shared_ptr<const Mesh> MakeBox() {
    MeshBuilder builder;
    // Each face as (outward normal, u, v) with Cross(v, u) == normal.
    const std::array<std::array<Vector3, 3>, 6> faces{{
        {Vector3::Up(), Vector3::Right(), Vector3::Forward()},
        {Vector3::Down(), Vector3::Forward(), Vector3::Right()},
        {Vector3::Right(), Vector3::Forward(), Vector3::Up()},
        {Vector3::Left(), Vector3::Up(), Vector3::Forward()},
        {Vector3::Forward(), Vector3::Up(), Vector3::Right()},
        {Vector3::Back(), Vector3::Right(), Vector3::Up()},
    }};
    for (const auto& [normal, u, v] : faces) {
        builder.AddPatch((normal - u - v) * 0.5f, u, v, 1);
    }
    return builder.Build();
}

std::shared_ptr<const Mesh> MakeSphere() {
    std::vector<LatheRing> rings;
    AppendRoundRings(rings, 0.5f, 0.0f, -90.0f, 90.0f, kSphereStacks);
    MeshBuilder builder;
    builder.AddLathe(rings, kSlices);
    return builder.Build();
}

std::shared_ptr<const Mesh> MakeCylinder() {
    const std::array<LatheRing, 2> side{{{0.5f, -1.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 1.0f, 0.0f}}};
    MeshBuilder builder;
    builder.AddLathe(side, kSlices);
    builder.AddDisc(1.0f, 0.5f, true, kSlices);
    builder.AddDisc(-1.0f, 0.5f, false, kSlices);
    return builder.Build();
}

std::shared_ptr<const Mesh> MakeCone() {
    // The side's normal leans up by the slope: radius 0.5 over height 1.
    const std::array<LatheRing, 2> side{{{0.5f, -0.5f, 1.0f, 0.5f}, {0.0f, 0.5f, 1.0f, 0.5f}}};
    MeshBuilder builder;
    builder.AddLathe(side, kSlices);
    builder.AddDisc(-0.5f, 0.5f, false, kSlices);
    return builder.Build();
}

std::shared_ptr<const Mesh> MakeCapsule() {
    std::vector<LatheRing> rings;
    AppendRoundRings(rings, 0.5f, -0.5f, -90.0f, 0.0f, kCapStacks);
    AppendRoundRings(rings, 0.5f, 0.5f, 0.0f, 90.0f, kCapStacks);
    MeshBuilder builder;
    builder.AddLathe(rings, kSlices);
    return builder.Build();
}

std::shared_ptr<const Mesh> MakePlane() {
    MeshBuilder builder;
    builder.AddPatch({-5.0f, 0.0f, -5.0f}, Vector3::Right() * 10.0f, Vector3::Forward() * 10.0f, 10);
    return builder.Build();
}

std::shared_ptr<const Mesh> MakeQuad() {
    MeshBuilder builder;
    builder.AddPatch({-0.5f, -0.5f, 0.0f}, Vector3::Right(), Vector3::Up(), 1);
    return builder.Build();
}

std::shared_ptr<const Mesh> Make(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box:
            return MakeBox();
        case PrimitiveType::Sphere:
            return MakeSphere();
        case PrimitiveType::Cylinder:
            return MakeCylinder();
        case PrimitiveType::Cone:
            return MakeCone();
        case PrimitiveType::Capsule:
            return MakeCapsule();
        case PrimitiveType::Plane:
            return MakePlane();
        case PrimitiveType::Quad:
            return MakeQuad();
    }
    throw std::invalid_argument("Unknown primitive type");
}

}  // namespace

const std::shared_ptr<const Mesh>& PrimitiveMesh(PrimitiveType type) {
    static std::map<PrimitiveType, std::shared_ptr<const Mesh>> made;
    std::shared_ptr<const Mesh>& mesh = made[type];
    if (!mesh) {
        mesh = Make(type);
    }
    return mesh;
}

}  // namespace sixages
