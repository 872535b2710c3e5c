#pragma once
/// Filters: the live, ordered set of a World's entities that have all included and none of the excluded types.

#include <cstdint>
#include <vector>

#include "engine/ecs/ComponentType.h"
#include "engine/ecs/ComponentPool.h"
#include "engine/ecs/Entity.h"

namespace sixages {

class World;

/// Include and exclude sets of a Filter, each sorted; two Filters with equal masks are the same Filter.
struct FilterMask {
    std::vector<ComponentTypeId> include;
    std::vector<ComponentTypeId> exclude;

    /// Sorts both sets and drops repeats, so equal signatures compare equal.
    void Normalize();
    bool operator==(const FilterMask&) const = default;
};

/// Type lists naming a Filter's signature at compile time: Inc<A, B>, Exc<C>.
template <class... T>
struct Inc {};
template <class... T>
struct Exc {};

/// A cached query. Order is order of entry; removing an entity moves the last one into its place.
/// While locked, entities that start or stop matching are queued and applied in order at the last Unlock,
/// so an iteration by index visits every entity present at its start exactly once.
/// Pools keep each entity's value at its entity index, so the Filter's list of entity indices is also the
/// list of storage slots of every included type: a loop over the Filter reads one index per entity and
/// reaches each type's data with it, with no lookup per type.
class Filter {
public:
    Filter(World& world, FilterMask mask);
    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;

    /// Number of entities in the Filter now (frozen while it is locked).
    std::int32_t GetEntitiesCount() const { return static_cast<std::int32_t>(dense_.size()); }
    /// Whether the Filter holds no entity.
    bool IsEmpty() const { return dense_.empty(); }
    /// The entity at position i. [Limit: 0 <= i < GetEntitiesCount()]
    Entity GetEntity(std::int32_t i) const;
    /// Entity indices in Filter order.
    const std::vector<std::int32_t>& EntityIndices() const { return dense_; }
    /// Pool slots of an included, non-tag component type, parallel to EntityIndices() (they are the
    /// entity indices themselves). Throws std::invalid_argument for any other type.
    const std::vector<std::int32_t>& Slots(ComponentTypeId type) const;
    /// The signature this Filter was made for.
    const FilterMask& Mask() const { return mask_; }
    /// The World the Filter belongs to.
    World& GetWorld() const { return *world_; }

    /// Defers membership changes until the matching Unlock. Locks nest.
    void Lock() { ++lockCount_; }
    /// Ends one Lock; the last one applies the deferred changes in the order they happened.
    void Unlock();
    /// Whether at least one Lock is active.
    bool IsLocked() const { return lockCount_ > 0; }

    /// Range over the entities present when it was made, with the Filter locked for the range's life:
    /// `for (Entity e : filter.Each()) ...`.
    class LockedRange;
    LockedRange Each();

private:
    friend class World;
    struct DelayedOp {
        // A constructor, not aggregate init, so vector::emplace_back builds it in place on every compiler.
        DelayedOp(bool isAdded, std::int32_t entityId) : added(isAdded), entity(entityId) {}
        bool added;
        std::int32_t entity;
    };

    /// Called by the World when a pool of a type in the mask comes into being.
    void OnPoolCreated(const PoolBase& pool);
    /// Whether the entity has every included and no excluded type, where `changing` (if any), the type
    /// being added or removed, counts as present when included and as absent when excluded.
    bool Matches(std::int32_t entity, ComponentTypeId changing = kNoComponentType) const {
        if (changing == sole_ && changing != kNoComponentType) {
            return true;
        }
        for (const PoolBase* pool : includePools_) {
            if (pool == nullptr || (pool->Type() != changing && !pool->Has(entity))) {
                return false;
            }
        }
        for (const PoolBase* pool : excludePools_) {
            if (pool != nullptr && pool->Type() != changing && pool->Has(entity)) {
                return false;
            }
        }
        return true;
    }
    /// Called by the World when the entity starts (added) or stops matching.
    void OnMatchChanged(std::int32_t entity, bool added) {
        lockCount_ > 0 ? Defer(entity, added) : added ? Insert(entity) : Erase(entity);
    }
    /// Queues a change that arrives while the Filter is locked.
    void Defer(std::int32_t entity, bool added);
    void Insert(std::int32_t entity);
    /// Makes room in the sparse index for this entity index.
    [[gnu::cold]] void GrowSparse(std::int32_t entity);
    void Erase(std::int32_t entity);
    /// Removes every entity at once.
    void EraseAll();

    // Members in use on every add, removal and visit come first, sharing the first cache lines.
    World* world_;
    std::int32_t lockCount_ = 0;
    std::int32_t delayedRemovals_ = 0;
    ComponentTypeId sole_ = kNoComponentType;  // the one included type of a Filter without exclusions
    std::vector<std::int32_t> dense_;   // entity indices in Filter order
    std::vector<std::int32_t> sparse_;  // entity index -> position + 1; 0 when absent
    std::vector<DelayedOp> delayed_;
    FilterMask mask_;
    std::vector<const PoolBase*> includePools_;        // parallel to mask_.include; null until created
    std::vector<const PoolBase*> excludePools_;        // parallel to mask_.exclude; null until created
    std::vector<ComponentTypeId> dataTypes_;           // included types with fields
};

class Filter::LockedRange {
public:
    explicit LockedRange(Filter& filter) : filter_(&filter), count_(filter.GetEntitiesCount()) { filter.Lock(); }
    ~LockedRange() { filter_->Unlock(); }
    LockedRange(const LockedRange&) = delete;
    LockedRange& operator=(const LockedRange&) = delete;

    class Iterator {
    public:
        Iterator(const Filter* filter, std::int32_t i) : filter_(filter), i_(i) {}
        Entity operator*() const { return filter_->GetEntity(i_); }
        Iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return i_ != other.i_; }

    private:
        const Filter* filter_;
        std::int32_t i_;
    };
    Iterator begin() const { return {filter_, 0}; }
    Iterator end() const { return {filter_, count_}; }

private:
    Filter* filter_;
    std::int32_t count_;
};

inline Filter::LockedRange Filter::Each() { return LockedRange(*this); }

}  // namespace sixages

#include "engine/ecs/World.h"  // Filter::GetEntity reads the World's entity generations
