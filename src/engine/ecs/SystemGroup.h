#pragma once
/// SystemGroup: an ordered list of systems over one World, with an init phase and a run phase.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ecs/System.h"

namespace sixages {

class World;

/// Runs its systems in the order they were added. A system added twice is listed twice: it is
/// initialised and run once per listing.
class SystemGroup {
public:
    explicit SystemGroup(World& world) : world_(&world) {}
    SystemGroup(const SystemGroup&) = delete;
    SystemGroup& operator=(const SystemGroup&) = delete;

    /// Appends the system to the list of all systems and, if it has a run phase, to the run entries.
    /// After Init, the system's fields are bound at once (its Init is not called).
    SystemGroup& Add(std::shared_ptr<IEcsSystem> system);
    /// Appends a run entry that removes T from every entity that has it (entities left empty are freed).
    template <class T>
    SystemGroup& OneFrame();

    /// Binds every system's fields to the World, then calls Init on the init-phase systems in list order.
    void Init();
    /// Calls Run on each run entry in order; the number of entries is taken when the run starts.
    void Run();
    /// Drops every system. The group holds nothing afterwards.
    void Destroy();

    /// Number of run entries.
    std::int32_t RunEntriesCount() const { return static_cast<std::int32_t>(runEntries_.size()); }
    /// The run entries, in run order.
    const std::vector<IEcsRunSystem*>& RunEntries() const { return runEntries_; }

private:
    void Bind(IEcsSystem& system);

    World* world_;
    bool initialised_ = false;
    std::vector<std::shared_ptr<IEcsSystem>> all_;
    std::vector<IEcsRunSystem*> runEntries_;
};

/// The removal step behind SystemGroup::OneFrame.
template <class T>
class OneFrameRemoval final : public EcsSystem, public IEcsRunSystem {
public:
    void Run() override {
        Filter& filter = *filter_;
        // Walking backwards keeps the remaining positions valid while entities leave the Filter.
        for (std::int32_t i = filter.GetEntitiesCount() - 1; i >= 0; --i) {
            filter.GetEntity(i).template Del<T>();
        }
    }

private:
    EcsFilter<Inc<T>> filter_{this};
};

template <class T>
SystemGroup& SystemGroup::OneFrame() {
    return Add(std::make_shared<OneFrameRemoval<T>>());
}

}  // namespace sixages
