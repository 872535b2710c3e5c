#pragma once
/// DemoScene: a small lit scene that exercises every part of the renderer (primitives, lit and unlit
/// materials, light, fog, blob shadows, particles, post-processing), for tests, the benchmark and a look by
/// hand.

#include "engine/scene/Ref.h"

namespace sixages {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class PostProcessVolume;
class Scene;

/// Mesh renderers a demo scene has before any props are added.
inline constexpr int kDemoSceneBaseRenderers = 7;

/// The parts of a demo scene that callers look at.
struct DemoScene {
    /// Portrait game view from behind and above, at (0, 6, -6) looking 35 degrees down.
    Ref<Camera> camera;
    /// The sun, shining down from the left at 45 degrees.
    Ref<Light> sun;
    /// The global volume with a warm, gently vignetted look and light fog.
    Ref<PostProcessVolume> volume;
    /// An orange 1.5-unit box at the centre, turned 45 degrees so one front face is lit and the other shaded.
    Ref<MeshRenderer> keyBox;
    /// A looping fountain of sparks behind the box, on the right.
    Ref<ParticleSystem> fountain;
};

/// Fills `scene` with the demo: a 40 x 40 ground from z = -10 to 30, the key box, two characters with blob
/// shadows, a floating unlit crystal, the fountain, and props spread over the ground until there are
/// `renderers` mesh renderers in all, keeping clear the space between the camera and the characters. Places
/// are fixed, so two builds look the same. [Limit: renderers >= kDemoSceneBaseRenderers]
DemoScene BuildDemoScene(Scene& scene, int renderers = 40);

}  // namespace sixages
