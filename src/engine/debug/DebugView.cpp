// Lines are projected with the camera and drawn as thin quads with the device's screen-quad pass and the
// default texture handle, which samples white, so the debug view needs nothing of the device beyond what
// the UI uses. Segments behind the camera are dropped. The gizmo passes of other code run only here, so
// they cost nothing while the overlay is off.
#include "engine/debug/DebugView.h"

#include "engine/debug/Gizmos.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ActiveList.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderDevice.h"
#include "engine/render/RenderSystem.h"

namespace sixages {
namespace {

constexpr float kLineWidth = 2.0f;  // [Units: pixels]
constexpr float kNavLift = 0.05f;   // [Units: world]

// Cameras that draw no layer (those of the UI canvases) show nothing of the world to draw over.
const Camera* MainCamera() {
    const Camera* main = nullptr;
    for (const Camera* camera : ActiveList<Camera>::Items()) {
        if (camera->CullingMask() != 0 && (main == nullptr || camera->Depth() < main->Depth())) {
            main = camera;
        }
    }
    return main;
}

void AppendQuad(Vector2 a, Vector2 b, Color color, std::vector<ScreenVertex>& out) {
    const Vector2 along = (b - a).Normalized();
    const Vector2 side = Vector2{-along.y, along.x} * (kLineWidth * 0.5f);
    for (const Vector2 corner : {a - side, b - side, b + side, a + side}) {
        out.push_back({corner, {0.0f, 0.0f}, color});
    }
}

}  // namespace

DebugView::DebugView(RenderSystem& render) : render_(render) {
    overlay_ = render_.AddOverlay(OverlayStage::BeforePostProcess, [this](IRenderDevice& device) { Draw(device); });
}

DebugView::~DebugView() {
    overlay_->Dispose();
}

void DebugView::Draw(IRenderDevice& device) {
    lastLineCount_ = 0;
    const Camera* camera = enabled_ ? MainCamera() : nullptr;
    if (camera == nullptr) {
        return;
    }
    lines_.clear();
    AppendNavMeshLines(NavMesh::CalculateTriangulation(), kNavLift, lines_);
    for (const ColliderShape& shape : PhysicsWorld::Main().ColliderShapes()) AppendColliderLines(shape, lines_);
    Gizmos::RunPasses(lines_);
    const ScreenProjector projector = camera->Projector(device.PixelSize());
    vertices_.clear();
    for (const DebugLine& line : lines_) {
        const Vector3 a = projector.WorldToScreenPoint(line.from);
        const Vector3 b = projector.WorldToScreenPoint(line.to);
        if (a.z <= 0.0f || b.z <= 0.0f) continue;
        AppendQuad({a.x, a.y}, {b.x, b.y}, line.color, vertices_);
        ++lastLineCount_;
    }
    if (!vertices_.empty()) device.DrawScreenQuads(TextureHandle{}, vertices_, std::nullopt);
}

}  // namespace sixages
