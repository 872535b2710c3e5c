// The agent keeps only what a designer sets; where it stands on the mesh and where it heads live with the
// navigation world, which drops them when the agent stops running.
#include "engine/nav/NavMeshAgent.h"

#include <stdexcept>
#include <string>

#include "engine/nav/internal/NavWorldImpl.h"
#include "engine/scene/Transform.h"

namespace sixages {
namespace {

float NotNegative(float value, const char* what) {
    // The comparison is negated so that NaN, which compares false with everything, is rejected
    // too.
    if (!(value >= 0.0f)) {
        throw std::invalid_argument(std::string("NavMeshAgent ") + what + " must not be negative");
    }
    return value;
}

}  // namespace

void NavMeshAgent::SetSpeed(float speed) {
    // A rejected value throws before the assignment, so the old speed stays. The other setters
    // work the same way.
    speed_ = NotNegative(speed, "speed");
}

void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
    angularSpeed_ = NotNegative(degreesPerSecond, "angular speed");
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    acceleration_ = NotNegative(acceleration, "acceleration");
}

void NavMeshAgent::SetStoppingDistance(float distance) {
    stoppingDistance_ = NotNegative(distance, "stopping distance");
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    nav::AgentRecord* record = NavWorld::MainImpl().Find(*this);
    nav::Crowd* crowd = NavWorld::MainImpl().LiveCrowd();
    // The tests run left to right: both pointers are known to be non-null before use, and Head is
    // reached only for an agent that is on the mesh.
    return record != nullptr && crowd != nullptr && crowd->IsOn(*record) && crowd->Head(*record, target);
}

Vector3 NavMeshAgent::Destination() const {
    const nav::AgentRecord* record = NavWorld::MainImpl().Find(*this);
    // No crowd is needed here, so a destination held in the record can be read even while no mesh
    // is live.
    return record != nullptr && record->hasPath ? record->destination : GetTransform().Position();
}

float NavMeshAgent::RemainingDistance() const {
    const nav::AgentRecord* record = NavWorld::MainImpl().Find(*this);
    const nav::Crowd* crowd = NavWorld::MainImpl().LiveCrowd();
    // Zero also stands for a disabled agent or no live mesh, so it does not prove arrival unless
    // IsOnNavMesh is true.
    return record != nullptr && crowd != nullptr ? crowd->Remaining(*record) : 0.0f;
}

bool NavMeshAgent::IsOnNavMesh() const {
    const nav::AgentRecord* record = NavWorld::MainImpl().Find(*this);
    const nav::Crowd* crowd = NavWorld::MainImpl().LiveCrowd();
    return record != nullptr && crowd != nullptr && crowd->IsOn(*record);
}

Vector3 NavMeshAgent::Velocity() const {
    const nav::AgentRecord* record = NavWorld::MainImpl().Find(*this);
    const nav::Crowd* crowd = NavWorld::MainImpl().LiveCrowd();
    return record != nullptr && crowd != nullptr ? crowd->Velocity(*record) : Vector3::Zero();
}

void NavMeshAgent::OnEnable() {
    // With a live crowd the agent is placed at once; otherwise its record waits until a mesh goes
    // live.
    NavWorld::MainImpl().AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    // The record holds a raw pointer to this agent and also its destination, so erasing it ends
    // both; enabling again starts from a fresh record.
    NavWorld::MainImpl().RemoveAgent(*this);
}

}  // namespace sixages
