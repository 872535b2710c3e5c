#pragma once
/// NavWorld: the navigation of the running game: the live mesh that queries read and the crowd that moves
/// the agents over it, stepped once per frame in the update phase.

#include <memory>

namespace sixages {

/// Process-wide. Surfaces add their built mesh while they are enabled; the mesh added last (and still
/// there) is live, and with none every agent is off the mesh. Main thread only.
class NavWorld {
public:
    /// The one world; never destroyed, so surfaces and agents torn down at exit still find it.
    static NavWorld& Main();

    ~NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    /// Moves every agent on the mesh by `dt` and writes its position (and its heading, turned at its
    /// angular speed) to its transform. Agents whose transform was moved by someone else since are first
    /// put back onto the mesh where they now stand. [Units: s] [Limit: >= 0; 0 moves nothing]
    void Update(float dt);

private:
    friend class NavMesh;
    friend class NavMeshAgent;
    friend class NavMeshSurface;
    class Impl;

    NavWorld();
    // The main world's internals, for the module's own classes.
    static Impl& MainImpl() { return *Main().impl_; }

    std::unique_ptr<Impl> impl_;
};

}  // namespace sixages
