#pragma once
/// Camera: a perspective view of the scene from its object, looking along the object's +Z with +Y up.

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"
#include "engine/render/DeviceTypes.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"

namespace sixages {

/// Camera::WorldToScreenPoint for the many points of one frame: the camera's matrices are taken once, when
/// Camera::Projector makes it, so it is stale once the camera moves or changes.
class ScreenProjector {
public:
    /// As Camera::WorldToScreenPoint, for the camera and screen as they were when this was made.
    /// [Units: pixels, pixels, world]
    Vector3 WorldToScreenPoint(Vector3 point) const;

private:
    friend class Camera;
    ScreenProjector(const Matrix4x4& viewProjection, const Matrix4x4& worldToCamera, ScreenSize screen)
        : viewProjection_(viewProjection), worldToCamera_(worldToCamera), screen_(screen) {}

    Matrix4x4 viewProjection_;
    Matrix4x4 worldToCamera_;
    ScreenSize screen_;
};

/// Enabled cameras on active objects are drawn every frame in order of Depth, lowest first, each over the
/// full screen, drawing the renderers whose layer is in its CullingMask.
class Camera final : public Behaviour {
public:
    /// Vertical field of view. [Units: degrees] [Range: 1..179, clamped]
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    /// Distance of the near clipping plane. [Units: world] [Range: >= 0.01, clamped]
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float distance);
    /// Distance of the far clipping plane; kept just beyond the near plane if set closer. [Units: world]
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float distance) { far_ = distance; }
    /// Drawing order among cameras; lower first, equal ones in the order they were enabled.
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    /// What is cleared before this camera draws.
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    /// Colour of a SolidColor clear.
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }
    /// Layers drawn: bit n set draws objects of layer n. All layers by default; none for a camera of the UI,
    /// whose canvases draw over the screen whatever the cameras do.
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(LayerMask mask) { cullingMask_ = mask.bits; }

    /// World space to camera space (+Z forward), without the object's scale.
    Matrix4x4 WorldToCameraMatrix() const;
    /// Camera space to clip space for a screen of `aspect` = width / height. [Limit: > 0]
    Matrix4x4 ProjectionMatrix(float aspect) const;
    /// World space to clip space for a screen of `screen` pixels.
    Matrix4x4 ViewProjectionMatrix(ScreenSize screen) const;
    /// Where `point` shows on a screen of `screen` pixels: x and y in pixels from the bottom-left, z its
    /// distance in front of the camera (negative behind). [Units: pixels, pixels, world]
    Vector3 WorldToScreenPoint(Vector3 point, ScreenSize screen) const;
    /// WorldToScreenPoint for many points on a screen of `screen` pixels, with the matrices built once.
    ScreenProjector Projector(ScreenSize screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color background_{0.19f, 0.30f, 0.47f, 1.0f};
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
};

/// Whether a camera with `cullingMask` draws `component`, whose object's layer must have its bit set.
bool InCullingMask(const Component& component, std::uint32_t cullingMask);

}  // namespace sixages
