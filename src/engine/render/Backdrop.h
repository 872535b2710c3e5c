#pragma once
/// Backdrop: keeps its object under the camera that draws it, for the far ground and the sky that close off
/// the world beyond what is built around the player.

#include "engine/scene/Behaviour.h"

namespace sixages {

/// Each late update the object takes the x and z of the first running camera whose culling mask holds the
/// object's layer and keeps its own height; with no such camera it stays where it is. Late, so it follows
/// the camera's place after the frame's movements and tweens.
class Backdrop final : public Behaviour {
private:
    void LateUpdate() override;
};

}  // namespace sixages
