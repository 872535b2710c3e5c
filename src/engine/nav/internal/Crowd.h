#pragma once
/// Crowd: the agents that stand on one built mesh, moved by Detour's crowd, and how each agent's path and
/// distances read.

#include <memory>
#include <vector>

#include "engine/core/Vector3.h"

class dtCrowd;

namespace sixages {
class NavMeshAgent;
}

namespace sixages::nav {

class MeshQuery;
class NavMeshData;

/// What the world remembers of an enabled agent, on the mesh or not.
struct AgentRecord {
    NavMeshAgent* agent = nullptr;
    /// Slot in the crowd; -1 while off the mesh.
    int slot = -1;
    /// Heading for a destination it has not reached.
    bool moving = false;
    /// Has been given a destination since it was enabled.
    bool hasPath = false;
    /// The destination, on the mesh.
    Vector3 destination;
    /// Where the path found ends: the destination, or the nearest reachable point to it.
    Vector3 pathEnd;
    /// Where its transform stood when it was last placed or moved by the crowd.
    Vector3 placedAt;
};

/// Detour's crowd over `mesh`, with `query` for placement and distances; both must outlive it.
class Crowd {
public:
    Crowd(const NavMeshData& mesh, const MeshQuery& query);
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    /// Puts the agent onto the mesh where its transform stands, heading again for its destination if it
    /// was moving; it stays off the mesh when no mesh is near or the crowd is full.
    void Place(AgentRecord& record);
    /// Takes the agent off the mesh.
    void Remove(AgentRecord& record);
    /// Heads for the mesh point nearest `target`; false, changing nothing, when none is near.
    bool Head(AgentRecord& record, Vector3 target);
    /// Distance left along the agent's path (see NavMeshAgent::RemainingDistance).
    float Remaining(const AgentRecord& record) const;
    /// Velocity of an agent on the mesh.
    Vector3 Velocity(const AgentRecord& record) const;
    /// Whether the agent stands on the mesh.
    bool IsOn(const AgentRecord& record) const;
    /// One step of `dt` seconds: re-places agents moved by others, moves every agent, writes the
    /// transforms and stops agents that have arrived.
    void Step(std::vector<AgentRecord>& records, float dt);

private:
    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
    };

    void Sync(AgentRecord& record);
    void Apply(AgentRecord& record, float dt);

    const NavMeshData& mesh_;
    const MeshQuery& query_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
};

}  // namespace sixages::nav
