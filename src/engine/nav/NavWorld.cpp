// A rebuild makes a new Detour mesh, so the crowd and the query are made anew over it and every agent is
// placed again where its transform stands, heading again for its destination. That costs a few
// microseconds per agent, far less than keeping polygon references valid across meshes would.
#include "engine/nav/NavWorld.h"

#include <algorithm>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/internal/NavWorldImpl.h"

namespace sixages {

NavWorld& NavWorld::Main() {
    static NavWorld* world = new NavWorld();
    return *world;
}

NavWorld::NavWorld() : impl_(std::make_unique<Impl>()) {}

NavWorld::~NavWorld() = default;

void NavWorld::Update(float dt) {
    impl_->Update(dt);
}

NavWorld::Impl::Impl() = default;

NavWorld::Impl::~Impl() = default;

void NavWorld::Impl::AddMesh(const nav::NavMeshData& added, const nav::NavMeshData* replaced) {
    const auto slot = std::find(meshes_.begin(), meshes_.end(), replaced);
    if (replaced != nullptr && slot != meshes_.end()) {
        *slot = &added;
    } else {
        meshes_.push_back(&added);
    }
    MakeLive(meshes_.back());
}

void NavWorld::Impl::RemoveMesh(const nav::NavMeshData& mesh) {
    std::erase(meshes_, &mesh);
    MakeLive(meshes_.empty() ? nullptr : meshes_.back());
}

void NavWorld::Impl::AddAgent(NavMeshAgent& agent) {
    nav::AgentRecord record;
    record.agent = &agent;
    agents_.push_back(record);
    if (crowd_) {
        crowd_->Place(agents_.back());
    }
}

void NavWorld::Impl::RemoveAgent(NavMeshAgent& agent) {
    nav::AgentRecord* record = Find(agent);
    if (record != nullptr && crowd_) {
        crowd_->Remove(*record);
    }
    std::erase_if(agents_, [&agent](const nav::AgentRecord& r) { return r.agent == &agent; });
}

nav::AgentRecord* NavWorld::Impl::Find(const NavMeshAgent& agent) {
    const auto found = std::find_if(agents_.begin(), agents_.end(),
                                    [&agent](const nav::AgentRecord& r) { return r.agent == &agent; });
    return found != agents_.end() ? &*found : nullptr;
}

void NavWorld::Impl::Update(float dt) {
    if (crowd_ && dt > 0.0f) {
        crowd_->Step(agents_, dt);
    }
}

void NavWorld::Impl::MakeLive(const nav::NavMeshData* mesh) {
    if (mesh == live_) {
        return;
    }
    crowd_.reset();
    query_.reset();
    live_ = mesh;
    for (nav::AgentRecord& record : agents_) {
        record.slot = -1;
    }
    if (mesh == nullptr) {
        return;
    }
    query_ = std::make_unique<nav::MeshQuery>(*mesh);
    crowd_ = std::make_unique<nav::Crowd>(*mesh, *query_);
    for (nav::AgentRecord& record : agents_) {
        crowd_->Place(record);
    }
}

}  // namespace sixages
