#pragma once
/// The World: entities, their component pools and the Filters kept up to date as components come and go.

#include <cstdint>
#include <memory>
#include <stdexcept>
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

    /// Registers a freshly created pool of this type.
    void AdoptPool(ComponentTypeId type, std::unique_ptr<PoolBase> pool);
    /// Bookkeeping after `type` was added to the entity: component order and Filter membership.
    void OnAdded(std::int32_t entity, ComponentTypeId type);
    /// Removes `type` from a live entity that has it, updating Filters; may destroy the entity.
    void RemoveComponent(std::int32_t entity, ComponentTypeId type);
    /// Tells the Filters that include or exclude `type` of the entity that starts or stops matching because
    /// `type` is being added (the entity has it now) or removed (it still has it); include Filters first.
    void NotifyFilters(std::int32_t entity, ComponentTypeId type, bool adding);
    /// Checks the handle before a change that needs a live entity.
    void RequireAlive(std::int32_t entity, std::uint32_t generation) const;
    void RecycleEntity(std::int32_t entity);

    std::vector<std::uint32_t> gens_;                          // per slot: odd while alive, even while free
    std::vector<std::vector<ComponentTypeId>> components_;    // component types per slot, in add order
    std::vector<std::int32_t> free_;                           // free slots, reused last-freed first
    std::vector<std::unique_ptr<PoolBase>> pools_;             // by component type id
    std::vector<std::unique_ptr<Filter>> filters_;
    std::vector<std::vector<Filter*>> includeFilters_;         // by component type id
    std::vector<std::vector<Filter*>> excludeFilters_;         // by component type id
    bool alive_ = true;
};

template <class IncList, class ExcList>
Filter& World::GetFilter() {
    return GetFilter(MakeMask(static_cast<IncList*>(nullptr), static_cast<ExcList*>(nullptr)));
}

template <class T>
Pool<T>& World::GetPool() {
    const ComponentTypeId type = ComponentTypeOf<T>();
    if (type >= pools_.size() || !pools_[type]) {
        AdoptPool(type, std::make_unique<Pool<T>>());
    }
    return static_cast<Pool<T>&>(*pools_[type]);
}

template <class T>
T& World::GetComponent(std::int32_t entity, std::uint32_t generation) {
    Pool<T>& pool = GetPool<T>();
    if (!pool.Has(entity)) {
        RequireAlive(entity, generation);
        pool.Add(entity);
        OnAdded(entity, pool.Type());
    }
    return pool.Get(entity);
}

template <class T>
void World::DelComponent(std::int32_t entity, std::uint32_t generation) {
    RequireAlive(entity, generation);
    RemoveComponent(entity, ComponentTypeOf<T>());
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
