#pragma once
/// Component pools: per-type storage of a World's components, each entity's value at its own index.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/ecs/ComponentType.h"

namespace sixages {

/// Untyped face of a pool: presence by entity index, removal, and the count.
class PoolBase {
public:
    explicit PoolBase(ComponentTypeId type) : type_(type) {}
    virtual ~PoolBase() = default;
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;

    /// Whether the entity with this index has the component.
    bool Has(std::int32_t entity) const {
        return static_cast<std::size_t>(entity) < sparse_.size() && sparse_[entity] != kAbsent;
    }
    /// Number of entities that have the component.
    std::int32_t Count() const { return count_; }
    /// Component type stored here.
    ComponentTypeId Type() const { return type_; }
    /// Drops the entity's component. [Limit: Has(entity)]
    virtual void Remove(std::int32_t entity) = 0;

protected:
    static constexpr std::int32_t kAbsent = -1;

    /// Marks the entity as having the component, growing the index as needed.
    void SetPresent(std::int32_t entity) {
        if (static_cast<std::size_t>(entity) >= sparse_.size()) [[unlikely]] {
            GrowSparse(entity);
        }
        sparse_[entity] = entity;
    }
    /// Makes room in the index for this entity index.
    [[gnu::cold]] void GrowSparse(std::int32_t entity) {
        sparse_.resize(std::max<std::size_t>(entity + 1, sparse_.size() * 2), kAbsent);
    }

    std::vector<std::int32_t> sparse_;  // entity index -> itself while present, else kAbsent
    std::int32_t count_ = 0;

private:
    ComponentTypeId type_;
};

/// Storage of one component type: the value of entity index e is item e, so a Filter's list of entity
/// indices reaches every included type's data, and values never move while in use (only when the storage
/// grows). Items of entities without the component hold default fields. Tags (types without fields) keep
/// no per-entity data.
template <class T>
class Pool final : public PoolBase {
public:
    static constexpr bool kIsTag = std::is_empty_v<T>;

    Pool() : PoolBase(ComponentTypeOf<T>()) {}

    /// Adds a component with default fields. [Limit: !Has(entity)]
    T& Add(std::int32_t entity) {
        ++count_;
        SetPresent(entity);
        if constexpr (kIsTag) {
            return tag_;
        } else {
            if (static_cast<std::size_t>(entity) >= items_.size()) [[unlikely]] {
                GrowItems(entity);
            }
            return items_[entity];
        }
    }

    /// The entity's component. [Limit: Has(entity)]
    T& Get(std::int32_t entity) { return ItemAt(entity); }
    /// The component of the entity with this index, as a Filter lists it. [Limit: Has(entity)]
    T& ItemAt(std::int32_t entity) {
        if constexpr (kIsTag) {
            return tag_;
        } else {
            return items_[entity];
        }
    }

    void Remove(std::int32_t entity) override {
        --count_;
        if constexpr (!kIsTag) {
            // The value ends now, releasing what it holds; the item waits with default fields for reuse.
            std::destroy_at(&items_[entity]);
            std::construct_at(&items_[entity]);
        }
        sparse_[entity] = kAbsent;
    }

private:
    /// Makes room for the value of this entity index, doubling so growth stays rare.
    [[gnu::cold, gnu::noinline]] void GrowItems(std::int32_t entity) {
        items_.resize(std::max<std::size_t>(entity + 1, items_.size() * 2));
    }

    std::vector<T> items_;  // component data by entity index (unused for tags)
    struct NoTag {};
    [[no_unique_address]] std::conditional_t<kIsTag, T, NoTag> tag_{};  // the value all entities share
};

}  // namespace sixages
