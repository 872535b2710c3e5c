#pragma once
/// System kinds and the fields a SystemGroup binds when it initialises: the World and cached Filters.

#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/ecs/Filter.h"

namespace sixages {

class World;

/// Any system a SystemGroup can hold.
class IEcsSystem {
public:
    virtual ~IEcsSystem() = default;
};

/// A system with a one-time init phase.
class IEcsInitSystem : public virtual IEcsSystem {
public:
    /// Called once per listing when the SystemGroup initialises, after binding.
    virtual void Init() = 0;
};

/// A system with a run phase.
class IEcsRunSystem : public virtual IEcsSystem {
public:
    /// Called once per listing every time the SystemGroup runs.
    virtual void Run() = 0;
};

class EcsBindable;

/// Base of systems that declare bindable fields (EcsWorld, EcsFilter); the SystemGroup fills them in.
class EcsSystem : public virtual IEcsSystem {
public:
    EcsSystem() = default;
    EcsSystem(const EcsSystem&) = delete;
    EcsSystem& operator=(const EcsSystem&) = delete;

    /// Binds every declared field to `world` and its Filters. Binding again re-binds.
    void BindTo(World& world);

private:
    friend class EcsBindable;
    std::vector<EcsBindable*> fields_;
};

/// A field of a system that is bound to a World at initialisation. Registers itself with its owner.
class EcsBindable {
public:
    explicit EcsBindable(EcsSystem* owner) { owner->fields_.push_back(this); }
    EcsBindable(const EcsBindable&) = delete;
    EcsBindable& operator=(const EcsBindable&) = delete;
    virtual void Bind(World& world) = 0;

protected:
    ~EcsBindable() = default;
};

/// The World field of a system: `EcsWorld _world{this};`.
class EcsWorld final : public EcsBindable {
public:
    using EcsBindable::EcsBindable;
    void Bind(World& world) override { world_ = &world; }
    World& operator*() const { return *world_; }
    World* operator->() const { return world_; }
    /// Whether the field has been bound.
    bool IsBound() const { return world_ != nullptr; }

private:
    World* world_ = nullptr;
};

namespace detail {
/// Position of T among the types of an Inc<...> list; the list's length when T is not there.
template <class T, class List>
struct IncludedIndex;
template <class T, class... I>
struct IncludedIndex<T, Inc<I...>> {
    static constexpr std::size_t Find() {
        constexpr std::array<bool, sizeof...(I)> same{std::is_same_v<T, I>...};
        for (std::size_t k = 0; k < same.size(); ++k) {
            if (same[k]) return k;
        }
        return same.size();
    }
    static constexpr std::size_t value = Find();
    static constexpr std::size_t count = sizeof...(I);
};
}  // namespace detail

/// A Filter field of a system: `EcsFilter<Inc<A, B>, Exc<C>> _filter{this};`.
/// Binding keeps, per included type, its pool, and the Filter's entity indices, so Get reads component data
/// with two indexed loads and no lookup; the loads of the index are the same for every type of a loop.
template <class IncList, class ExcList = Exc<>>
class EcsFilter final : public EcsBindable {
public:
    using EcsBindable::EcsBindable;
    void Bind(World& world) override;
    Filter& operator*() const { return *filter_; }
    Filter* operator->() const { return filter_; }
    /// The T of the entity at position i, at its entity index in T's pool. [Limit: T included,
    /// 0 <= i < GetEntitiesCount()]
    template <class T>
    T& Get(std::int32_t i) const;

private:
    static constexpr std::size_t kIncluded = detail::IncludedIndex<void, IncList>::count;

    template <class... I>
    void BindPools(World& world, Inc<I...>*);

    Filter* filter_ = nullptr;
    const std::vector<std::int32_t>* indices_ = nullptr;  // the Filter's entity indices
    std::array<PoolBase*, kIncluded> pools_{};            // in Inc<...> order
};

}  // namespace sixages

#include "engine/ecs/World.h"

template <class IncList, class ExcList>
void sixages::EcsFilter<IncList, ExcList>::Bind(World& world) {
    filter_ = &world.GetFilter<IncList, ExcList>();
    indices_ = &filter_->EntityIndices();
    BindPools(world, static_cast<IncList*>(nullptr));
}

template <class IncList, class ExcList>
template <class... I>
void sixages::EcsFilter<IncList, ExcList>::BindPools(World& world, Inc<I...>*) {
    std::size_t k = 0;
    ((pools_[k] = &world.template GetPool<I>(), ++k), ...);
}

template <class IncList, class ExcList>
template <class T>
T& sixages::EcsFilter<IncList, ExcList>::Get(std::int32_t i) const {
    constexpr std::size_t k = detail::IncludedIndex<T, IncList>::value;
    static_assert(k < kIncluded, "EcsFilter::Get needs a type the filter includes");
    auto& pool = static_cast<Pool<T>&>(*pools_[k]);
    if constexpr (Pool<T>::kIsTag) {
        return pool.ItemAt(0);
    } else {
        return pool.ItemAt((*indices_)[static_cast<std::size_t>(i)]);
    }
}

