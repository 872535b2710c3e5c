#pragma once
/// Reactive systems: once per run, visit the entities that carry a trigger component and consume it.

#include "engine/ecs/Filter.h"
#include "game/simulation/SystemKinds.h"

namespace sixages::game {

namespace detail {
/// Keeps a Filter locked for one iteration; the unlock (and its deferred changes) also happens when
/// the visit throws.
class IterationLock {
public:
    explicit IterationLock(Filter& filter) : filter_(filter) { filter_.Lock(); }
    ~IterationLock() { filter_.Unlock(); }
    IterationLock(const IterationLock&) = delete;
    IterationLock& operator=(const IterationLock&) = delete;

private:
    Filter& filter_;
};

/// Visits the entities present in `filter` at the start, in Filter order: `visit(entity)` when
/// `pass(entity)`, then removes T when `remove`. Returns without locking when the Filter is empty.
template <class T, class Pass, class Visit>
void ConsumeTrigger(Filter& filter, bool remove, Pass&& pass, Visit&& visit) {
    const std::int32_t count = filter.GetEntitiesCount();
    if (count == 0) {
        return;
    }
    IterationLock lock(filter);
    for (std::int32_t i = 0; i < count; ++i) {
        const Entity entity = filter.GetEntity(i);
        if (pass(entity)) {
            visit(entity);
        }
        if (remove) {
            entity.Del<T>();
        }
    }
}
}  // namespace detail

/// Reactive system over one trigger (ReactiveSystem<T>) or two (ReactiveSystem<T1, T2>).
template <class... Triggers>
class ReactiveSystem;

/// A system reacting to trigger T. Concrete systems give ReactiveFilter from an EcsFilter field.
template <class T>
class ReactiveSystem<T> : public EcsSystem, public IEcsUpdateSystem {
public:
    /// Visits every entity that has T at the start of the run, in Filter order.
    void Run() final {
        detail::ConsumeTrigger<T>(
            ReactiveFilter(), DeleteEvent(), [this](Entity e) { return EntityFilter(e); },
            [this](Entity e) { Execute(e); });
    }

protected:
    /// The Filter of entities that have T.
    virtual Filter& ReactiveFilter() = 0;
    /// Whether Execute is called for this entity; a trigger that fails is still removed.
    virtual bool EntityFilter(Entity) { return true; }
    /// Whether T is removed from each visited entity after Execute.
    virtual bool DeleteEvent() const { return true; }
    /// Handles one entity.
    virtual void Execute(Entity entity) = 0;
};

/// A system reacting to two triggers: Execute(entity, true) for T1, then Execute(entity, false) for T2.
template <class T1, class T2>
class ReactiveSystem<T1, T2> : public EcsSystem, public IEcsUpdateSystem {
public:
    /// Visits the T1 Filter, unlocks it, then visits the T2 Filter.
    void Run() final {
        const auto pass = [this](Entity e) { return EntityFilter(e); };
        detail::ConsumeTrigger<T1>(ReactiveFilter(), DeleteEvent(), pass, [this](Entity e) { Execute(e, true); });
        detail::ConsumeTrigger<T2>(ReactiveFilter2(), DeleteEvent(), pass, [this](Entity e) { Execute(e, false); });
    }

protected:
    /// The Filter of entities that have T1.
    virtual Filter& ReactiveFilter() = 0;
    /// The Filter of entities that have T2.
    virtual Filter& ReactiveFilter2() = 0;
    /// Whether Execute is called for this entity; a trigger that fails is still removed.
    virtual bool EntityFilter(Entity) { return true; }
    /// Whether the trigger is removed from each visited entity after Execute.
    virtual bool DeleteEvent() const { return true; }
    /// Handles one entity; `added` is true for T1 and false for T2.
    virtual void Execute(Entity entity, bool added) = 0;
};

}  // namespace sixages::game
