// A Filter is a dense array of entity indices plus a sparse back-index, so membership changes are O(1).
// Deferred changes are replayed in order at the last Unlock; the World only reports real transitions
// (starts or stops matching), so replaying them unconditionally keeps the Filter consistent.
// Entries and queued changes run on every component add and removal; their vectors grow out of line, so
// these paths need no saved registers.
#include "engine/ecs/Filter.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ecs/World.h"

namespace sixages {
namespace {
/// The growing half of Append, reached once per doubling.
template <class T, class... Args>
[[gnu::cold, gnu::noinline]] void AppendGrowing(std::vector<T>& items, Args... args) {
    items.emplace_back(args...);
}

/// items.emplace_back(args...), with the rare reallocation out of line so the caller keeps no registers
/// for it. The value is built in place: a copy of a small aggregate assembled on the stack would stall
/// on its narrower stores.
template <class T, class... Args>
void Append(std::vector<T>& items, Args... args) {
    if (items.size() != items.capacity()) [[likely]] {
        items.emplace_back(args...);
    } else {
        AppendGrowing(items, args...);
    }
}
}  // namespace

void FilterMask::Normalize() {
    for (auto* set : {&include, &exclude}) {
        std::sort(set->begin(), set->end());
        set->erase(std::unique(set->begin(), set->end()), set->end());
    }
}

Filter::Filter(World& world, FilterMask mask)
    : world_(&world),
      mask_(std::move(mask)),
      includePools_(mask_.include.size(), nullptr),
      excludePools_(mask_.exclude.size(), nullptr) {
    for (const ComponentTypeId type : mask_.include) {
        if (!ComponentTypeIsTag(type)) {
            dataTypes_.push_back(type);
        }
    }
    if (mask_.include.size() == 1 && mask_.exclude.empty()) {
        sole_ = mask_.include[0];
    }
}

void Filter::OnPoolCreated(const PoolBase& pool) {
    for (std::size_t i = 0; i < mask_.include.size(); ++i) {
        if (mask_.include[i] == pool.Type()) includePools_[i] = &pool;
    }
    for (std::size_t i = 0; i < mask_.exclude.size(); ++i) {
        if (mask_.exclude[i] == pool.Type()) excludePools_[i] = &pool;
    }
}

const std::vector<std::int32_t>& Filter::Slots(ComponentTypeId type) const {
    if (std::find(dataTypes_.begin(), dataTypes_.end(), type) == dataTypes_.end()) {
        throw std::invalid_argument("the filter keeps no slots of " + ComponentTypeName(type));
    }
    return dense_;
}

void Filter::Unlock() {
    if (--lockCount_ > 0 || delayed_.empty()) {
        return;
    }
    // Without queued additions, each queued removal is of a different entity present at the lock, so as
    // many removals as entities (the usual end of a trigger's iteration) empty the Filter.
    if (delayedRemovals_ == static_cast<std::int32_t>(delayed_.size()) &&
        delayed_.size() == dense_.size()) {
        EraseAll();
    } else {
        // Applying an op never re-enters this Filter's queue: the Filter is unlocked now.
        for (std::size_t i = 0; i < delayed_.size(); ++i) {
            const DelayedOp op = delayed_[i];
            op.added ? Insert(op.entity) : Erase(op.entity);
        }
    }
    delayed_.clear();
    delayedRemovals_ = 0;
}

void Filter::Defer(std::int32_t entity, bool added) {
    Append(delayed_, added, entity);
    delayedRemovals_ += added ? 0 : 1;
}

void Filter::Insert(std::int32_t entity) {
    if (static_cast<std::size_t>(entity) >= sparse_.size()) [[unlikely]] {
        GrowSparse(entity);
    }
    Append(dense_, entity);
    sparse_[entity] = static_cast<std::int32_t>(dense_.size());
}

void Filter::GrowSparse(std::int32_t entity) {
    sparse_.resize(std::max<std::size_t>(entity + 1, sparse_.size() * 2), 0);
}

void Filter::Erase(std::int32_t entity) {
    const std::int32_t position = sparse_[entity] - 1;
    const std::int32_t last = dense_.back();
    dense_[position] = last;
    sparse_[last] = position + 1;
    dense_.pop_back();
    sparse_[entity] = 0;
}

void Filter::EraseAll() {
    for (const std::int32_t entity : dense_) {
        sparse_[entity] = 0;
    }
    dense_.clear();
}

}  // namespace sixages
