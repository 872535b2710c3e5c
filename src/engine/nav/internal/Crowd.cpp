// Detour's crowd steers every agent along its corridor with avoidance and separation; this class adds what
// the engine's agents promise on top: a stopping distance (the move target is dropped once the path left is
// that short, and the agent brakes at its acceleration), transforms written after every step with the
// heading turned at the agent's angular speed, and re-placement when someone else moved the transform.
//
// The crowd only slows down towards the end of its path, never quite reaching it, so an agent with
// stopping distance 0 stops once it is within kArrivalDistance. A path that cannot be found counts as
// arrived where the agent stands, so whoever waits for arrival is not left waiting.
#include "engine/nav/internal/Crowd.h"

#include <algorithm>
#include <stdexcept>

#include <DetourCrowd.h>

#include "engine/core/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/internal/DetourVector.h"
#include "engine/nav/internal/MeshQuery.h"
#include "engine/nav/internal/NavMeshData.h"
#include "engine/scene/Transform.h"

namespace sixages::nav {
namespace {

constexpr float kArrivalDistance = 0.05f;  // world units
constexpr float kMovedTolerance = 1e-3f;   // world units; well above the noise of a transform read back
constexpr float kTurnSpeed = 0.05f;        // world units per second; slower agents keep their heading
constexpr unsigned char kSteering = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                                    DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE |
                                    DT_CROWD_SEPARATION;

dtCrowdAgentParams ParamsFor(const NavMeshAgent& agent, const NavSettings& settings) {
    dtCrowdAgentParams params{};
    params.radius = settings.agentRadius;
    params.height = settings.agentHeight;
    params.maxAcceleration = agent.Acceleration();
    params.maxSpeed = agent.Speed();
    params.collisionQueryRange = settings.agentRadius * 12.0f;
    params.pathOptimizationRange = settings.agentRadius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = kSteering;
    return params;
}

bool PathPending(unsigned char targetState) {
    return targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

void Turn(Transform& transform, Vector3 velocity, float maxDegrees) {
    const Vector3 flat{velocity.x, 0.0f, velocity.z};
    if (flat.Magnitude() < kTurnSpeed) {
        return;
    }
    transform.SetRotation(
        Quaternion::RotateTowards(transform.Rotation(), Quaternion::LookRotation(flat), maxDegrees));
}

}  // namespace

void Crowd::CrowdDeleter::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

Crowd::Crowd(const NavMeshData& mesh, const MeshQuery& query)
    : mesh_(mesh), query_(query), crowd_(dtAllocCrowd()) {
    const NavSettings& settings = mesh.Settings();
    if (!crowd_ || !crowd_->init(settings.maxAgents, settings.agentRadius, &mesh.Mesh())) {
        throw std::runtime_error("Navigation crowd could not be set up");
    }
    // A medium sampling pattern: cheaper than the default, still smooth for a few dozen agents.
    dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    crowd_->setObstacleAvoidanceParams(0, &avoidance);
}

Crowd::~Crowd() = default;

void Crowd::Place(AgentRecord& record) {
    record.placedAt = record.agent->GetTransform().Position();
    const auto point = query_.NearestInBox(record.placedAt, mesh_.Settings().queryExtents);
    if (!point) {
        return;
    }
    const dtCrowdAgentParams params = ParamsFor(*record.agent, mesh_.Settings());
    record.slot = crowd_->addAgent(ToDetour(point->position).data(), &params);
    if (record.slot >= 0 && record.moving && !Head(record, record.destination)) {
        // The destination is gone from the mesh: the agent has arrived where it stands.
        record.moving = false;
        record.pathEnd = point->position;
    }
}

void Crowd::Remove(AgentRecord& record) {
    if (record.slot >= 0) {
        crowd_->removeAgent(record.slot);
        record.slot = -1;
    }
}

bool Crowd::Head(AgentRecord& record, Vector3 target) {
    const auto point = query_.NearestInBox(target, mesh_.Settings().queryExtents);
    if (!point) {
        return false;
    }
    if (!crowd_->requestMoveTarget(record.slot, point->polygon, ToDetour(point->position).data())) {
        return false;
    }
    record.destination = point->position;
    record.pathEnd = point->position;
    record.moving = true;
    record.hasPath = true;
    return true;
}

float Crowd::Remaining(const AgentRecord& record) const {
    if (!IsOn(record) || !record.hasPath) {
        return 0.0f;
    }
    const dtCrowdAgent& agent = *crowd_->getAgent(record.slot);
    const Vector3 at = FromDetour(agent.npos);
    if (agent.targetState == DT_CROWDAGENT_TARGET_VALID) {
        const dtPathCorridor& corridor = agent.corridor;
        return query_.PathLength(at, FromDetour(corridor.getTarget()), corridor.getPath(),
                                 corridor.getPathCount());
    }
    return Vector3::Distance(at, PathPending(agent.targetState) ? record.destination : record.pathEnd);
}

Vector3 Crowd::Velocity(const AgentRecord& record) const {
    return IsOn(record) ? FromDetour(crowd_->getAgent(record.slot)->vel) : Vector3::Zero();
}

bool Crowd::IsOn(const AgentRecord& record) const {
    if (record.slot < 0) {
        return false;
    }
    const dtCrowdAgent& agent = *crowd_->getAgent(record.slot);
    return agent.active && agent.state != DT_CROWDAGENT_STATE_INVALID;
}

void Crowd::Step(std::vector<AgentRecord>& records, float dt) {
    for (AgentRecord& record : records) {
        Sync(record);
    }
    crowd_->update(dt, nullptr);
    for (AgentRecord& record : records) {
        if (IsOn(record)) {
            Apply(record, dt);
        }
    }
}

void Crowd::Sync(AgentRecord& record) {
    if (!Vector3::Approximately(record.agent->GetTransform().Position(), record.placedAt, kMovedTolerance)) {
        Remove(record);
        Place(record);
    } else if (record.slot >= 0) {
        const dtCrowdAgentParams params = ParamsFor(*record.agent, mesh_.Settings());
        crowd_->updateAgentParameters(record.slot, &params);
    }
}

void Crowd::Apply(AgentRecord& record, float dt) {
    const dtCrowdAgent& agent = *crowd_->getAgent(record.slot);
    Transform& transform = record.agent->GetTransform();
    transform.SetPosition(FromDetour(agent.npos));
    record.placedAt = transform.Position();
    Turn(transform, FromDetour(agent.vel), record.agent->AngularSpeed() * dt);
    if (agent.targetState == DT_CROWDAGENT_TARGET_FAILED) {
        record.pathEnd = FromDetour(agent.npos);
        record.moving = false;
    } else if (agent.targetState == DT_CROWDAGENT_TARGET_VALID) {
        record.pathEnd = FromDetour(agent.corridor.getTarget());
        if (record.moving &&
            Remaining(record) <= std::max(record.agent->StoppingDistance(), kArrivalDistance)) {
            crowd_->resetMoveTarget(record.slot);
            record.moving = false;
        }
    }
}

}  // namespace sixages::nav
