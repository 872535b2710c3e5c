// Entities are slots with a generation (odd while alive) and the list of their component types in the
// order they were added, so destruction can remove them last-added first. Each component type knows the
// Filters that include or exclude it; a change to one component only re-checks those Filters.
#include "engine/ecs/World.h"

#include <algorithm>
#include <string>

namespace sixages {

World::World(const WorldConfig& config) {
    gens_.reserve(config.entities);
    components_.reserve(config.entities);
    filters_.reserve(config.filters);
}

World::~World() = default;

Entity World::NewEntity() {
    std::int32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::int32_t>(gens_.size());
        gens_.push_back(0);
        components_.emplace_back();
    }
    ++gens_[index];  // even (free) -> odd (alive)
    return Entity(this, index, gens_[index]);
}

Filter& World::GetFilter(FilterMask mask) {
    if (mask.include.empty()) {
        throw std::invalid_argument("a filter needs at least one included component type");
    }
    mask.Normalize();
    for (const auto& filter : filters_) {
        if (filter->Mask() == mask) {
            return *filter;
        }
    }
    auto& filter = *filters_.emplace_back(std::make_unique<Filter>(*this, std::move(mask)));
    for (const auto* types : {&filter.Mask().include, &filter.Mask().exclude}) {
        for (ComponentTypeId type : *types) {
            if (type < pools_.size() && pools_[type]) filter.OnPoolCreated(*pools_[type]);
        }
    }
    const ComponentTypeId top =
        std::max(filter.Mask().include.back(),
                 filter.Mask().exclude.empty() ? ComponentTypeId{0} : filter.Mask().exclude.back());
    if (watches_.size() <= top) {
        watches_.resize(top + 1);
    }
    for (ComponentTypeId type : filter.Mask().include) {
        watches_[type].push_back({&filter, true});
    }
    for (ComponentTypeId type : filter.Mask().exclude) {
        watches_[type].push_back({&filter, false});
    }
    for (std::int32_t e = 0; e < static_cast<std::int32_t>(gens_.size()); ++e) {
        if ((gens_[e] & 1u) && !components_[e].empty() && filter.Matches(e)) {
            filter.Insert(e);
        }
    }
    return filter;
}

void World::Destroy() {
    filters_.clear();
    watches_.clear();
    pools_.clear();
    components_.clear();
    gens_.clear();
    free_.clear();
    alive_ = false;
}

void World::DestroyEntity(std::int32_t entity, std::uint32_t generation) {
    RequireAlive(entity, generation);
    auto& types = components_[entity];
    while (types.size() > 1) {
        RemoveComponent(entity, types.back());
    }
    // Removing the last component frees the slot; an entity without components is freed directly.
    types.empty() ? RecycleEntity(entity) : RemoveComponent(entity, types.back());
}

PoolBase& World::AdoptPool(ComponentTypeId type, std::unique_ptr<PoolBase> pool) {
    if (pools_.size() <= type) {
        pools_.resize(type + 1);
    }
    if (watches_.size() < pools_.size()) {
        watches_.resize(pools_.size());
    }
    pools_[type] = std::move(pool);
    for (const FilterWatch& watch : watches_[type]) {
        watch.filter->OnPoolCreated(*pools_[type]);
    }
    return *pools_[type];
}

void World::ThrowNotAlive(std::int32_t entity) {
    throw std::invalid_argument("entity #" + std::to_string(entity) + " is not alive");
}

void World::RecycleEntity(std::int32_t entity) {
    ++gens_[entity];  // odd (alive) -> even (free): every handle to it goes stale
    free_.push_back(entity);
}

}  // namespace sixages
