#pragma once
/// Component pools: per-type storage of a World's components, indexed by entity through a sparse index.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/ecs/ComponentType.h"

namespace sixages {

/// Untyped face of a pool: presence and storage slot by entity index, removal, and the count.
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
    /// Storage slot of the entity's component; stable while the entity keeps it. [Limit: Has(entity)]
    std::int32_t SlotOf(std::int32_t entity) const { return sparse_[entity]; }
    /// Number of entities that have the component.
    std::int32_t Count() const { return count_; }
    /// Component type stored here.
    ComponentTypeId Type() const { return type_; }
    /// Drops the entity's component. [Limit: Has(entity)]
    virtual void Remove(std::int32_t entity) = 0;

protected:
    static constexpr std::int32_t kAbsent = -1;

    /// Records the entity's slot, growing the sparse index as needed.
    void SetSlot(std::int32_t entity, std::int32_t slot) {
        if (static_cast<std::size_t>(entity) >= sparse_.size()) [[unlikely]] {
            GrowSparse(entity);
        }
        sparse_[entity] = slot;
    }
    /// Makes room in the sparse index for this entity index.
    [[gnu::cold]] void GrowSparse(std::int32_t entity) {
        sparse_.resize(std::max<std::size_t>(entity + 1, sparse_.size() * 2), kAbsent);
    }

    std::vector<std::int32_t> sparse_;  // entity index -> slot, or kAbsent
    std::int32_t count_ = 0;

private:
    ComponentTypeId type_;
};

/// Storage of one component type. Slots never move while in use (freed slots are reused), so Filters
/// can cache them. Tags (types without fields) keep no per-entity data.
template <class T>
class Pool final : public PoolBase {
public:
    static constexpr bool kIsTag = std::is_empty_v<T>;

    Pool() : PoolBase(ComponentTypeOf<T>()) {}

    /// Adds a component with default fields. [Limit: !Has(entity)]
    T& Add(std::int32_t entity) {
        ++count_;
        if constexpr (kIsTag) {
            SetSlot(entity, 0);
            return tag_;
        } else {
            if (free_.empty()) {
                SetSlot(entity, static_cast<std::int32_t>(items_.size()));
                return items_.emplace_back();
            }
            const std::int32_t slot = free_.back();
            free_.pop_back();
            SetSlot(entity, slot);
            return items_[slot];
        }
    }

    /// The entity's component. [Limit: Has(entity)]
    T& Get(std::int32_t entity) { return ItemAt(sparse_[entity]); }
    /// The component in a slot, as cached by a Filter. [Limit: slot in use]
    T& ItemAt(std::int32_t slot) {
        if constexpr (kIsTag) {
            return tag_;
        } else {
            return items_[slot];
        }
    }

    void Remove(std::int32_t entity) override {
        --count_;
        if constexpr (!kIsTag) {
            // The value ends now, releasing what it holds; the slot waits with default fields for reuse.
            const std::int32_t slot = sparse_[entity];
            std::destroy_at(&items_[slot]);
            std::construct_at(&items_[slot]);
            free_.push_back(slot);
        }
        sparse_[entity] = kAbsent;
    }

private:
    std::vector<T> items_;            // component data by slot (unused for tags)
    std::vector<std::int32_t> free_;  // unused slots, each holding a default-built value
    struct NoTag {};
    [[no_unique_address]] std::conditional_t<kIsTag, T, NoTag> tag_{};  // the value all entities share
};

}  // namespace sixages
