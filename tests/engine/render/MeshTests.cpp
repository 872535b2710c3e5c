#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/core/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace sixages {
namespace {

struct PrimitiveCase {
    const char* name;
    PrimitiveType type;
    Vector3 size;
    // Closed shapes: the volume they enclose. Open ones (volume 0): their front area as a vector.
    float volume;
    Vector3 openFront;
};

void PrintTo(const PrimitiveCase& c, std::ostream* out) {
    *out << c.name;
}

const PrimitiveCase kPrimitives[] = {
    {"Box", PrimitiveType::Box, {1.0f, 1.0f, 1.0f}, 1.0f, {}},
    {"Sphere", PrimitiveType::Sphere, {1.0f, 1.0f, 1.0f}, Mathf::Pi / 6.0f, {}},
    {"Cylinder", PrimitiveType::Cylinder, {1.0f, 2.0f, 1.0f}, Mathf::Pi * 0.25f * 2.0f, {}},
    {"Cone", PrimitiveType::Cone, {1.0f, 1.0f, 1.0f}, Mathf::Pi * 0.25f / 3.0f, {}},
    {"Capsule", PrimitiveType::Capsule, {1.0f, 2.0f, 1.0f}, Mathf::Pi * 0.25f + Mathf::Pi / 6.0f, {}},
    {"Plane", PrimitiveType::Plane, {10.0f, 0.0f, 10.0f}, 0.0f, {0.0f, 100.0f, 0.0f}},
    {"Quad", PrimitiveType::Quad, {1.0f, 1.0f, 0.0f}, 0.0f, {0.0f, 0.0f, -1.0f}},
};

class Primitive : public ::testing::TestWithParam<PrimitiveCase> {
protected:
    const Mesh& Shape() const { return *PrimitiveMesh(GetParam().type); }

    template <class Visit>
    void ForEachTriangle(Visit visit) const {
        const auto& v = Shape().Vertices();
        const auto& i = Shape().Indices();
        for (std::size_t t = 0; t < i.size(); t += 3) {
            visit(v[i[t]], v[i[t + 1]], v[i[t + 2]], i[t], i[t + 1], i[t + 2]);
        }
    }
};

TEST_P(Primitive, SpansItsDocumentedSizeAroundTheOrigin) {
    EXPECT_TRUE(Near(Shape().GetBounds().Size(), GetParam().size, 1e-5f));
    EXPECT_TRUE(Near(Shape().GetBounds().center, Vector3::Zero(), 1e-5f));
}

// The signed volume sums each triangle's tetrahedron with the origin; it is positive and near the true
// volume only if the surface is closed and every front faces out. Open shapes have no volume: their summed
// front area shows that every triangle faces the documented way.
TEST_P(Primitive, EnclosesItsVolumeWithEveryFrontFacingOut) {
    float volume = 0.0f;
    Vector3 frontArea = Vector3::Zero();
    ForEachTriangle([&](Vector3 a, Vector3 b, Vector3 c, auto, auto, auto) {
        volume += Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0f;
        frontArea += Vector3::Cross(b - a, c - a) * 0.5f;
    });
    if (GetParam().volume > 0.0f) {
        // Flat facets cut inside the round shapes, so the mesh may hold a little less, never more.
        EXPECT_LE(volume, GetParam().volume * 1.0001f);
        EXPECT_GE(volume, GetParam().volume * 0.9f);
    } else {
        EXPECT_TRUE(Near(frontArea, GetParam().openFront, 1e-3f));
    }
}

TEST_P(Primitive, NormalsAreUnitAndOnTheFrontOfEveryTriangle) {
    const auto& normals = Shape().Normals();
    for (Vector3 n : normals) {
        ASSERT_NEAR(n.Magnitude(), 1.0f, 1e-4f);
    }
    int checked = 0;
    ForEachTriangle(
        [&](Vector3 a, Vector3 b, Vector3 c, std::uint32_t ia, std::uint32_t ib, std::uint32_t ic) {
            const Vector3 front = Vector3::Cross(b - a, c - a);
            if (front.Magnitude() < 1e-6f) {
                return;  // the collapsed triangles at a pole or an apex
            }
            ++checked;
            EXPECT_GT(Vector3::Dot(front, normals[ia] + normals[ib] + normals[ic]), 0.0f);
        });
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Primitive, ::testing::ValuesIn(kPrimitives),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrimitiveMesh, IsMadeOncePerShapeSoRenderersCanShareIt) {
    EXPECT_EQ(PrimitiveMesh(PrimitiveType::Box), PrimitiveMesh(PrimitiveType::Box));
    EXPECT_NE(PrimitiveMesh(PrimitiveType::Box)->Id(), PrimitiveMesh(PrimitiveType::Sphere)->Id());
}

struct BadMesh {
    const char* name;
    std::vector<Vector3> normals;
    std::vector<std::uint32_t> indices;
};

TEST(Mesh, RejectsDataThatDoesNotDescribeTriangles) {
    const std::vector<Vector3> corners{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    const std::vector<Vector3> up(3, Vector3::Up());
    const BadMesh cases[] = {
        {"a normal missing", {Vector3::Up(), Vector3::Up()}, {0, 1, 2}},
        {"indices not in threes", up, {0, 1, 2, 0}},
        {"an index past the vertices", up, {0, 1, 3}},
    };
    for (const BadMesh& bad : cases) {
        EXPECT_THROW(Mesh(corners, bad.normals, bad.indices), std::invalid_argument) << bad.name;
    }
    EXPECT_NO_THROW(Mesh(corners, up, {0, 1, 2}));
}

}  // namespace
}  // namespace sixages
