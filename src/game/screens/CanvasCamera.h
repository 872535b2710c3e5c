#pragma once
/// CanvasCamera: the camera a canvas template carries, which the installers set up for their context.

namespace sixages {
class Camera;
class SceneObject;
}  // namespace sixages

namespace sixages::game {

/// The first camera in `canvas`'s hierarchy, inactive objects included; std::runtime_error "The canvas
/// <name> has no camera" when there is none.
Camera& FirstCamera(SceneObject& canvas);

}  // namespace sixages::game
