#pragma once
/// NavWorld::Impl: the world's live mesh, its query and crowd, and the enabled agents; what surfaces, agents
/// and the static queries of this module reach through NavWorld.

#include <memory>
#include <vector>

#include "engine/nav/NavWorld.h"
#include "engine/nav/internal/Crowd.h"
#include "engine/nav/internal/MeshQuery.h"

namespace sixages {

namespace nav {
class NavMeshData;
}

class NavWorld::Impl {
public:
    Impl();
    ~Impl();

    /// Adds `added` in place of `replaced` (or last, when `replaced` is null or not there) and makes the
    /// mesh added last live, putting every agent back onto it.
    void AddMesh(const nav::NavMeshData& added, const nav::NavMeshData* replaced = nullptr);
    /// Removes `mesh`; when it was live, the mesh added before it becomes live.
    void RemoveMesh(const nav::NavMeshData& mesh);

    /// Starts tracking an enabled agent and places it.
    void AddAgent(NavMeshAgent& agent);
    /// Stops tracking it, taking it off the mesh and forgetting its path.
    void RemoveAgent(NavMeshAgent& agent);
    /// The agent's record, or null when it is not tracked (not enabled).
    nav::AgentRecord* Find(const NavMeshAgent& agent);
    /// The crowd of the live mesh, or null without one.
    nav::Crowd* LiveCrowd() const { return crowd_.get(); }
    /// The query of the live mesh, or null without one.
    const nav::MeshQuery* LiveQuery() const { return query_.get(); }

    /// The frame step (NavWorld::Update).
    void Update(float dt);

private:
    void MakeLive(const nav::NavMeshData* mesh);

    std::vector<const nav::NavMeshData*> meshes_;
    const nav::NavMeshData* live_ = nullptr;
    std::unique_ptr<nav::MeshQuery> query_;
    std::unique_ptr<nav::Crowd> crowd_;
    std::vector<nav::AgentRecord> agents_;
};

}  // namespace sixages
