/*
 * Checks the world-space bounds a mesh renderer reports for its object. The tests place an object
 * through its transform, attach a renderer with the shared unit box or with no mesh, and compare
 * the centre and half-size of the bounds with values worked out by hand or from the transformed
 * vertices.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace sixages {
namespace {

// Hides the component of the same name, so the component is written sixages::MeshRenderer.
class MeshRenderer : public ::testing::Test {
protected:
    sixages::MeshRenderer& AddBox(SceneObject& object) {
        return object.AddComponent<sixages::MeshRenderer>(PrimitiveMesh(PrimitiveType::Box), Material{});
    }

    Scene scene_{"test"};
};

TEST_F(MeshRenderer, WorldBoundsFollowPositionRotationAndScale) {
    SceneObject& object = scene_.CreateObject("box");
    sixages::MeshRenderer& renderer = AddBox(object);
    Transform& transform = object.GetTransform();
    transform.SetPosition({1.0f, 2.0f, 3.0f});
    transform.SetLocalScale({2.0f, 1.0f, 4.0f});
    transform.SetEulerAngles({0.0f, 90.0f, 0.0f});

    // A quarter turn about Y lays the long local Z along world X.
    EXPECT_TRUE(Near(renderer.GetBounds().center, {1.0f, 2.0f, 3.0f}, 1e-5f));
    // The box's half-size 0.5 scales to (1, 0.5, 2), and the turn swaps x and z.
    EXPECT_TRUE(Near(renderer.GetBounds().extents, {2.0f, 0.5f, 1.0f}, 1e-5f));

    // The bounds must follow a move made after they were first read.
    transform.SetPosition({-5.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Near(renderer.GetBounds().center, {-5.0f, 0.0f, 0.0f}, 1e-5f));
}

TEST_F(MeshRenderer, WorldBoundsIncludeTheParentsTransform) {
    SceneObject& parent = scene_.CreateObject("parent");
    parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    parent.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    SceneObject& child = parent.CreateChild("box");
    child.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});

    const Bounds bounds = AddBox(child).GetBounds();

    // The parent's scale applies to the child's offset as well as its size: 10 + 2 * 1 = 12, and
    // 0.5 * 2 = 1.
    EXPECT_TRUE(Near(bounds.center, {12.0f, 0.0f, 0.0f}, 1e-5f));
    EXPECT_TRUE(Near(bounds.extents, {1.0f, 1.0f, 1.0f}, 1e-5f));
}

// What the navigation build reads: the mesh's vertices carried by the renderer's world matrix.
TEST_F(MeshRenderer, MeshVerticesThroughTheWorldMatrixFillTheWorldBounds) {
    SceneObject& object = scene_.CreateObject("box");
    object.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    object.GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    const sixages::MeshRenderer& renderer = AddBox(object);

    const Matrix4x4 toWorld = renderer.LocalToWorldMatrix();
    // Starts as a point at the first vertex; starting from the origin would stretch the result
    // down to y = 0, below the raised box.
    Bounds spanned{toWorld.MultiplyPoint(renderer.GetMesh()->Vertices().front()), Vector3::Zero()};
    for (Vector3 v : renderer.GetMesh()->Vertices()) {
        spanned.Encapsulate(toWorld.MultiplyPoint(v));
    }

    // The two agree because a box has vertices at its corners, which are what reach furthest after
    // a turn; a rounder mesh could span less than its turned local box.
    EXPECT_TRUE(Near(spanned.center, renderer.GetBounds().center, 1e-5f));
    EXPECT_TRUE(Near(spanned.extents, renderer.GetBounds().extents, 1e-5f));
}

TEST_F(MeshRenderer, WithoutAMeshTheBoundsAreAPointAtTheObject) {
    SceneObject& object = scene_.CreateObject("empty");
    object.GetTransform().SetPosition({4.0f, 5.0f, 6.0f});

    // Without a mesh there is no size to transform, yet the position is still reported and the
    // extents are zero.
    const Bounds bounds = object.AddComponent<sixages::MeshRenderer>().GetBounds();

    EXPECT_EQ(bounds, (Bounds{{4.0f, 5.0f, 6.0f}, Vector3::Zero()}));
}

}  // namespace
}  // namespace sixages
