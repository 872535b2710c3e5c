// The projection is glm's left-handed one with OpenGL's clip depth (-1..1): camera space keeps the world's
// handedness, +Z into the screen, so nothing is mirrored between the scene and the image.
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GlmInterop.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/render/ActiveList.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace sixages {

namespace {

// Serves both as the floor of the near distance and as the smallest gap kept between the two
// planes.
constexpr float kMinNear = 0.01f;

}  // namespace

void Camera::SetFieldOfView(float degrees) {
    fieldOfView_ = Mathf::Clamp(degrees, 1.0f, 179.0f);
}

void Camera::SetNearClipPlane(float distance) {
    near_ = std::max(distance, kMinNear);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& transform = GetTransform();
    // Unit scale keeps camera-space z in world units, which WorldToScreenPoint returns as its
    // depth.
    return Matrix4x4::TRS(transform.Position(), transform.Rotation(), Vector3::One()).Inverse();
}

Matrix4x4 Camera::ProjectionMatrix(float aspect) const {
    // Checked here, not in a setter, because either plane may change later: near 5 with far 2
    // projects with far 5.01, while FarClipPlane still reports 2.
    const float far = std::max(far_, near_ + kMinNear);
    return glm_interop::FromGlm(glm::perspectiveLH_NO(Mathf::Deg2Rad * fieldOfView_, aspect, near_, far));
}

Matrix4x4 Camera::ViewProjectionMatrix(ScreenSize screen) const {
    // A zero width or height counts as one pixel, so the aspect stays finite and above zero.
    const float aspect =
        static_cast<float>(std::max(screen.width, 1)) / static_cast<float>(std::max(screen.height, 1));
    // Points multiply from the right, so the camera transform applies first.
    return ProjectionMatrix(aspect) * WorldToCameraMatrix();
}

Vector3 Camera::WorldToScreenPoint(Vector3 point, ScreenSize screen) const {
    return Projector(screen).WorldToScreenPoint(point);
}

ScreenProjector Camera::Projector(ScreenSize screen) const {
    return ScreenProjector(ViewProjectionMatrix(screen), WorldToCameraMatrix(), screen);
}

Vector3 ScreenProjector::WorldToScreenPoint(Vector3 point) const {
    const glm::vec4 clip = glm_interop::ToGlm(viewProjection_) * glm::vec4(glm_interop::ToGlm(point), 1.0f);
    const float depth = worldToCamera_.MultiplyPoint(point).z;
    // Dividing by w gives -1..1 across the view, then mapped to pixels: 0.5 on a width of 800
    // lands at 600. Behind the camera w is negative and mirrors x and y, so check z first.
    return {(clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(screen_.width),
            (clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(screen_.height), depth};
}

bool InCullingMask(const Component& component, std::uint32_t cullingMask) {
    // Layer 5 tests bit 5; the shift needs a layer in 0..31.
    return ((cullingMask >> component.GetSceneObject().Layer()) & 1u) != 0;
}

void Camera::OnEnable() {
    ActiveList<Camera>::Add(this);
}

void Camera::OnDisable() {
    ActiveList<Camera>::Remove(this);
}

}  // namespace sixages
