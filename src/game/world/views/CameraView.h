#pragma once
/// CameraView: the view of the game camera: the rendering camera and the post-processing volume whose
/// profile each level sets.

#include "engine/scene/Ref.h"
#include "game/simulation/LinkableView.h"

namespace sixages {
class Camera;
class PostProcessVolume;
}  // namespace sixages

namespace sixages::game {

/// Template fields: "camera" and "postProcessVolume" (paths of the objects carrying them). The accessors
/// throw std::runtime_error for a part the template did not give.
class CameraView final : public LinkableView {
public:
    /// The rendering camera.
    sixages::Camera& Camera() const { return *camera; }
    /// The post-processing volume of the camera.
    sixages::PostProcessVolume& PostProcessVolume() const { return *postProcessVolume; }

    /// Registers the type for templates as "CameraView".
    static void RegisterType();

private:
    Ref<sixages::Camera> camera;
    Ref<sixages::PostProcessVolume> postProcessVolume;
};

}  // namespace sixages::game
