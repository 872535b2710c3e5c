#pragma once
/// Demo: the hands-on scene of `sixages --scene Demo` — every engine module at work in one view.

#include "engine/render/DemoScene.h"

namespace sixages {

class Scene;

/// The renderer's demo plus what a person can try: a title text, a "Burst" button that fires sparks from
/// the fountain, a collider on the key box and a navigation surface over the ground (F3 outlines both).
struct InteractiveDemo {
    DemoScene scene;
};

/// Builds the demo into `scene` and bakes its navigation mesh.
InteractiveDemo BuildInteractiveDemo(Scene& scene);

}  // namespace sixages
