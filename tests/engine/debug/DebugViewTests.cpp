/*
 * Checks the debug overlay from the line lists up to what reaches the render device. The first
 * test calls the line builders directly on shapes and a nav mesh. The others build a scene with a
 * camera, render through a NullRenderDevice and read the line count of the view, switching it on
 * between renders to show that a disabled overlay adds nothing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/debug/DebugView.h"
#include "engine/debug/Gizmos.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace sixages {
namespace {

TEST(DebugLines, OutlinesEachShapeAndNavTriangle) {
    struct Case {
        ColliderKind kind;
        std::size_t lines;
    };
    // A box has 12 edges. The counts for the round shapes depend on how finely their curves are
    // divided, so changing that division means changing these numbers.
    for (const Case c : {Case{ColliderKind::Box, 12u}, Case{ColliderKind::Sphere, 72u}, Case{ColliderKind::Capsule, 100u}}) {
        ColliderShape shape;
        shape.kind = c.kind;
        // Sizes for all three kinds are filled in, so the same setup serves whichever kind the row
        // selects.
        shape.halfExtents = {1, 2, 3};
        shape.radius = 0.5f;
        shape.height = 2.0f;
        std::vector<DebugLine> lines;
        AppendColliderLines(shape, lines);
        EXPECT_EQ(lines.size(), c.lines) << static_cast<int>(c.kind);
    }
    ColliderShape box;
    box.halfExtents = {1, 2, 3};
    box.center = {10, 0, 0};
    std::vector<DebugLine> lines;
    AppendColliderLines(box, lines);
    for (const DebugLine& line : lines) {
        // Each line must start at a corner, which is the centre plus or minus the half extents: x
        // is 9 or 11, y is -2 or 2 and z is -3 or 3.
        EXPECT_NEAR(std::abs(line.from.x - 10.0f), 1.0f, 1e-5f);
        EXPECT_NEAR(std::abs(line.from.y), 2.0f, 1e-5f);
        EXPECT_NEAR(std::abs(line.from.z), 3.0f, 1e-5f);
    }
    // One triangle: three vertices, then the indices that join them.
    NavMeshTriangulation mesh{{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2}};
    // The builders append to the list, so the box lines have to go before the triangle's are
    // counted.
    lines.clear();
    AppendNavMeshLines(mesh, 0.1f, lines);
    ASSERT_EQ(lines.size(), 3u);
    // The second argument lifts the outline along y, so a vertex at height 0 is drawn at 0.1.
    EXPECT_FLOAT_EQ(lines[0].from.y, 0.1f);
}

// A camera above and behind the origin, looking at it.
void AddCameraOnTheOrigin(Scene& scene) {
    SceneObject& eye = scene.CreateObject("camera");
    eye.AddComponent<Camera>();
    eye.GetTransform().SetPosition({0, 10, -10});
    // Comes after SetPosition, since the direction to the origin depends on where the camera
    // stands.
    eye.GetTransform().LookAt({0, 0, 0});
}

TEST(DebugView, DrawsTheCollidersInViewOnlyWhileEnabled) {
    auto device = std::make_unique<NullRenderDevice>();
    // Taken before the device is moved into the render system, which then owns it. The reference
    // is good for as long as render lives.
    NullRenderDevice& null = *device;
    RenderSystem render(std::move(device));
    DebugView view(render);
    Scene scene("Debug");
    AddCameraOnTheOrigin(scene);
    SceneObject& crate = scene.CreateObject("crate");
    crate.AddComponent<BoxCollider>().SetSize({2, 2, 2});
    PhysicsWorld::Main().Step();

    render.Render();
    // The view starts switched off, so the first render shows the baseline without any overlay.
    EXPECT_EQ(view.LastLineCount(), 0u);
    EXPECT_EQ(null.LastFrame().screenQuads, 0);
    view.Toggle();
    render.Render();
    EXPECT_EQ(view.LastLineCount(), 12u);
    // Each of the 12 box edges reaches the device as one screen quad.
    EXPECT_EQ(null.LastFrame().screenQuads, 12);
}

TEST(DebugView, RunsTheGizmoPassesOnlyWhileEnabledAndSeesThroughACameraThatDrawsLayers) {
    RenderSystem render(std::make_unique<NullRenderDevice>());
    DebugView view(render);
    Scene scene("Gizmos");
    AddCameraOnTheOrigin(scene);
    // A canvas camera: lowest depth, but it draws no layer and looks away from the line.
    SceneObject& ui = scene.CreateObject("ui camera");
    Camera& uiCamera = ui.AddComponent<Camera>();
    uiCamera.SetDepth(-5);
    uiCamera.SetCullingMask(0);
    ui.GetTransform().SetPosition({0, 0, 50});
    int passes = 0;
    // The callback captures the counter by reference, so the counter is declared first and
    // outlives the handle.
    const DisposablePtr pass = Gizmos::AddPass([&passes] {
        ++passes;
        Gizmos::DrawLine({-1, 0, 0}, {1, 0, 0}, Color::Red());
    });
    Gizmos::DrawLine({0, 0, 0}, {0, 1, 0}, Color::Red());  // outside a pass: dropped

    render.Render();
    // While the overlay is off the callback is not run at all, so a pass costs nothing then.
    EXPECT_EQ(passes, 0) << "the overlay is off";
    view.SetEnabled(true);
    render.Render();
    EXPECT_EQ(passes, 1);
    // Exactly one line also shows that the line drawn outside the pass was not kept for this
    // frame.
    EXPECT_EQ(view.LastLineCount(), 1u) << "the pass's line, through the camera that sees it";
    pass->Dispose();
    render.Render();
    EXPECT_EQ(passes, 1);
    // The count belongs to the latest render, so it falls back to 0 once the pass is gone.
    EXPECT_EQ(view.LastLineCount(), 0u);
}

}  // namespace
}  // namespace sixages
