#pragma once
/// PhysicsWorld: the colliders of the scenes, moved to their transforms and tested for trigger contacts at
/// each fixed step of the frame's physics phase, where their enter and exit events are raised.

#include <memory>
#include <vector>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsLayers.h"

namespace sixages {

class Collider;

/// Every collider joins one world (Main unless given another) for its whole life. Main thread only.
class PhysicsWorld {
public:
    /// An empty world using `layers`.
    explicit PhysicsWorld(PhysicsLayers layers = PhysicsLayers());
    /// Colliders still in the world are left without one and never take part again.
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of the game, which colliders join unless given another; lives until the process ends.
    static PhysicsWorld& Main();

    /// The layer names and collision matrix in use.
    const PhysicsLayers& Layers() const;
    /// Replaces them; every pair is filtered anew at the next step.
    void SetLayers(PhysicsLayers layers);

    /// One fixed step: drops the contacts of colliders that stopped taking part (no events), moves the
    /// others to their transforms, finds the pairs that touch now, then raises exits for the pairs that
    /// parted and enters for the new ones, on both colliders of each pair; pairs go in the order of the
    /// colliders' instance ids. Handlers may change or destroy colliders: one that stops taking part gets no
    /// further event. std::runtime_error when called from one of those handlers.
    void Step();

    /// The volumes of the colliders taking part, as the last step placed them, for drawing colliders.
    std::vector<ColliderShape> ColliderShapes() const;

private:
    friend class Collider;
    struct State;

    void Register(Collider& collider);
    void Unregister(Collider& collider);

    std::unique_ptr<State> state_;
};

}  // namespace sixages
