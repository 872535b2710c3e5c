#pragma once
/// NavMeshAgent: a scene object walked over the navigation mesh by the crowd towards a destination.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace sixages {

/// While enabled (and its object active) the agent is placed on the live mesh where its transform stands
/// (within the settings' queryExtents) and moved by NavWorld::Update, which writes its position and heading
/// to the transform. Placement is tried again after every rebuild and whenever the transform is moved by
/// someone else; with no mesh under it the agent is not on the mesh and does not move. Disabling it forgets
/// its path. The setters throw std::invalid_argument for a negative value.
class NavMeshAgent final : public Behaviour {
public:
    /// Top speed. [Units: world/s] [Limit: >= 0] Default 3.5.
    float Speed() const { return speed_; }
    void SetSpeed(float speed);
    /// Fastest turn of the heading towards the direction of travel. [Units: degrees/s] [Limit: >= 0]
    /// Default 120.
    float AngularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond);
    /// Largest change of velocity. [Units: world/s^2] [Limit: >= 0] Default 8.
    float Acceleration() const { return acceleration_; }
    void SetAcceleration(float acceleration);
    /// The agent stops once its remaining distance is at most this. [Units: world] [Limit: >= 0] Default 0.
    float StoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance);
    /// Heads for the mesh point nearest `target` (within the settings' queryExtents); false, changing
    /// nothing, when the agent is not on the mesh or no mesh point is near `target`.
    bool SetDestination(Vector3 target);
    /// The destination as resolved onto the mesh; the agent's position when it has none.
    Vector3 Destination() const;
    /// Distance left along the path to its end: once the path is known, along its corners; while it is
    /// being found, the straight distance to the destination; 0 without a destination or off the mesh.
    /// [Units: world]
    float RemainingDistance() const;
    /// Whether the agent stands on the live mesh.
    bool IsOnNavMesh() const;
    /// Current velocity; zero off the mesh. [Units: world/s]
    Vector3 Velocity() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
};

}  // namespace sixages
