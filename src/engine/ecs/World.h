#pragma once
/// The World: entities, their component pools and the Filters kept up to date as components come and go.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/ecs/ComponentPool.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Filter.h"

namespace sixages {

/// Initial capacities of a World; everything grows on demand.
struct WorldConfig {
    /// Entity slots reserved up front. [Limit: >= 0]
    std::int32_t entities = 1024;
    /// Filters reserved up front. [Limit: >= 0]
    std::int32_t filters = 128;
};

/// Owns the entities and components of one simulation. Main thread only; not copyable.
class World {
public:
    explicit World(const WorldConfig& config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Creates an entity with no components.
    Entity NewEntity();
    /// Number of live entities.
    std::int32_t GetEntitiesCount() const { return static_cast<std::int32_t>(gens_.size() - free_.size()); }
    /// Handle of the live entity at this index; the null handle if the slot is free.
    Entity EntityAt(std::int32_t index) const;

    /// The shared Filter of this signature, created (and filled in entity order) on first request.
    Filter& GetFilter(FilterMask mask);
    /// Typed form: GetFilter<Inc<A, B>, Exc<C>>().
    template <class IncList, class ExcList = Exc<>>
    Filter& GetFilter();

    /// The pool of T, created on first use.
    template <class T>
    Pool<T>& GetPool();

    /// Frees everything. Afterwards the World must not be used.
    void Destroy();
    /// Whether Destroy has not been called.
    bool IsAlive() const { return alive_; }

    // Entity operations by index; Entity's members forward here.
    bool IsEntityAlive(std::int32_t index, std::uint32_t generation) const {
        return static_cast<std::size_t>(index) < gens_.size() && gens_[index] == generation;
    }
    template <class T>
    T& GetComponent(std::int32_t entity, std::uint32_t generation);
    bool HasType(std::int32_t entity, ComponentTypeId type) const {
        return type < pools_.size() && pools_[type] && pools_[type]->Has(entity);
    }
    template <class T>
    void DelComponent(std::int32_t entity, std::uint32_t generation);
    void DestroyEntity(std::int32_t entity, std::uint32_t generation);
    std::int32_t ComponentsCount(std::int32_t entity) const {
        return static_cast<std::int32_t>(components_[entity].size());
    }

private:
    template <class... I, class... E>
    static FilterMask MakeMask(Inc<I...>*, Exc<E...>*) {
        return FilterMask{{ComponentTypeOf<I>()...}, {ComponentTypeOf<E>()...}};
    }

    /// A Filter that includes (or excludes) a component type.
    struct FilterWatch {
        Filter* filter;
        bool includes;
    };

    /// Creates the pool of T (kept out of the hot lookup).
    template <class T>
    [[gnu::cold]] Pool<T>& CreatePool();
    /// Registers a freshly created pool of this type and returns it.
    PoolBase& AdoptPool(ComponentTypeId type, std::unique_ptr<PoolBase> pool);
    /// Adds T to the entity, which lacks it, creating the pool if needed (kept out of line, so reads of
    /// present components stay lean).
    template <class T>
    [[gnu::noinline]] T& AddComponent(std::int32_t entity, std::uint32_t generation);
    /// Bookkeeping after `type` was added to the entity: component order and Filter membership.
    [[gnu::always_inline]] void OnAdded(std::int32_t entity, ComponentTypeId type) {
        components_[entity].push_back(type);
        NotifyFilters(entity, type, true);
    }
    /// Removes `type` from a live entity if it has it, updating Filters; may destroy the entity. Given the
    /// component type as T, the pool is reached without a virtual call.
    template <class T = void>
    void RemoveComponent(std::int32_t entity, ComponentTypeId type);
    /// The pool of `type` if it exists and the entity has the component, else null.
    PoolBase* PoolHolding(std::int32_t entity, ComponentTypeId type) const {
        PoolBase* pool = type < pools_.size() ? pools_[type].get() : nullptr;
        return pool != nullptr && pool->Has(entity) ? pool : nullptr;
    }
    /// Drops `type` (already out of its pool) from the entity's list; frees the entity when none is left.
    void ForgetType(std::int32_t entity, ComponentTypeId type) {
        auto& types = components_[entity];
        // Searched from the back: the type going is most often the one added last (a trigger).
        // A plain loop: the type is in the list, and std::find's unrolling costs more on these short lists.
        auto it = types.end() - 1;
        while (*it != type) {
            --it;
        }
        types.erase(it);
        if (types.empty()) {
            RecycleEntity(entity);
        }
    }
    /// Tells the Filters that include or exclude `type` of the entity that starts or stops matching because
    /// `type` is being added (the entity has it now) or removed (it still has it).
    void NotifyFilters(std::int32_t entity, ComponentTypeId type, bool adding) {
        // watches_ is never shorter than pools_, and the type has a pool here. The entity has `type` now
        // (added) or still (being removed); Matches treats it as settled either way.
        for (const FilterWatch& watch : watches_[type]) {
            if (watch.filter->Matches(entity, type)) {
                watch.filter->OnMatchChanged(entity, adding == watch.includes);
            }
        }
    }
    /// Checks the handle before a change that needs a live entity.
    void RequireAlive(std::int32_t entity, std::uint32_t generation) const {
        if (!IsEntityAlive(entity, generation)) [[unlikely]] {
            ThrowNotAlive(entity);
        }
    }
    [[noreturn, gnu::cold]] static void ThrowNotAlive(std::int32_t entity);
    void RecycleEntity(std::int32_t entity);

    std::vector<std::uint32_t> gens_;                          // per slot: odd while alive, even while free
    std::vector<std::vector<ComponentTypeId>> components_;    // component types per slot, in add order
    std::vector<std::int32_t> free_;                           // free slots, reused last-freed first
    std::vector<std::unique_ptr<PoolBase>> pools_;             // by component type id
    std::vector<std::unique_ptr<Filter>> filters_;
    std::vector<std::vector<FilterWatch>> watches_;            // by component type id; >= pools_ in size
    bool alive_ = true;
};

template <class IncList, class ExcList>
Filter& World::GetFilter() {
    return GetFilter(MakeMask(static_cast<IncList*>(nullptr), static_cast<ExcList*>(nullptr)));
}

template <class T>
inline Pool<T>& World::GetPool() {
    const ComponentTypeId type = ComponentTypeOf<T>();
    PoolBase* pool = type < pools_.size() ? pools_[type].get() : nullptr;
    return pool != nullptr ? static_cast<Pool<T>&>(*pool) : CreatePool<T>();
}

template <class T>
Pool<T>& World::CreatePool() {
    return static_cast<Pool<T>&>(AdoptPool(ComponentTypeOf<T>(), std::make_unique<Pool<T>>()));
}

template <class T>
inline T& World::GetComponent(std::int32_t entity, std::uint32_t generation) {
    // An id not assigned yet is beyond every pool; whatever misses goes to one tail call, so this path
    // keeps no registers.
    const ComponentTypeId type = detail::AssignedComponentType<T>();
    PoolBase* pool = type < pools_.size() ? pools_[type].get() : nullptr;
    return pool != nullptr && pool->Has(entity) ? static_cast<Pool<T>*>(pool)->Get(entity)
                                                : AddComponent<T>(entity, generation);
}

template <class T>
T& World::AddComponent(std::int32_t entity, std::uint32_t generation) {
    Pool<T>& pool = GetPool<T>();
    RequireAlive(entity, generation);
    T& component = pool.Add(entity);
    OnAdded(entity, pool.Type());
    return component;
}

template <class T>
void World::DelComponent(std::int32_t entity, std::uint32_t generation) {
    RequireAlive(entity, generation);
    RemoveComponent<T>(entity, ComponentTypeOf<T>());
}

template <class T>
void World::RemoveComponent(std::int32_t entity, ComponentTypeId type) {
    PoolBase* pool = PoolHolding(entity, type);
    if (pool == nullptr) {
        if (components_[entity].empty()) {
            RecycleEntity(entity);
        }
        return;
    }
    NotifyFilters(entity, type, false);
    if constexpr (std::is_void_v<T>) {
        pool->Remove(entity);
    } else {
        static_cast<Pool<T>*>(pool)->Remove(entity);  // Pool<T> is final: no virtual call
    }
    ForgetType(entity, type);
}

inline Entity Filter::GetEntity(std::int32_t i) const { return world_->EntityAt(dense_[i]); }

inline Entity World::EntityAt(std::int32_t index) const {
    const std::uint32_t gen = gens_[index];
    return (gen & 1u) ? Entity(const_cast<World*>(this), index, gen) : Entity();
}

inline bool Entity::IsAlive() const { return world_ != nullptr && world_->IsEntityAlive(index_, generation_); }

template <class T>
T& Entity::Get() const {
    return world_->GetComponent<T>(index_, generation_);
}

template <class T>
bool Entity::Has() const {
    return world_->HasType(index_, ComponentTypeOf<T>());
}

template <class T>
void Entity::Del() const {
    world_->DelComponent<T>(index_, generation_);
}

inline void Entity::Destroy() const { world_->DestroyEntity(index_, generation_); }

inline std::int32_t Entity::ComponentsCount() const { return world_->ComponentsCount(index_); }

}  // namespace sixages
