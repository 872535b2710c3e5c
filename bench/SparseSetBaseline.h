#pragma once
// A minimal sparse-set component store of the kind the popular C++ ECS libraries use, as a yardstick for
// the World's cached Filters: a view walks the smaller pool and tests membership in the others per entity.
#include <cstdint>
#include <utility>
#include <vector>

namespace sixages::bench {

template <class T>
class SparseSet {
public:
    void Emplace(std::uint32_t entity, T value) {
        if (entity >= sparse_.size()) sparse_.resize(entity + 1, kNone);
        sparse_[entity] = static_cast<std::uint32_t>(dense_.size());
        dense_.push_back(entity);
        data_.push_back(value);
    }
    /// Removes the entity's value, moving the last one into its place. [Limit: Contains(entity)]
    void Erase(std::uint32_t entity) {
        const std::uint32_t at = sparse_[entity];
        const std::uint32_t last = dense_.back();
        dense_[at] = last;
        data_[at] = std::move(data_.back());
        sparse_[last] = at;
        dense_.pop_back();
        data_.pop_back();
        sparse_[entity] = kNone;
    }
    bool Contains(std::uint32_t entity) const { return entity < sparse_.size() && sparse_[entity] != kNone; }
    T& Get(std::uint32_t entity) { return data_[sparse_[entity]]; }
    const std::vector<std::uint32_t>& Entities() const { return dense_; }

private:
    static constexpr std::uint32_t kNone = ~0u;
    std::vector<std::uint32_t> sparse_;
    std::vector<std::uint32_t> dense_;
    std::vector<T> data_;
};

/// Calls f(a, b) for every entity in `a` and `b` but not in `c`, walking the smaller of a and b.
template <class A, class B, class C, class F>
void ViewEach(SparseSet<A>& a, SparseSet<B>& b, const SparseSet<C>& c, F&& f) {
    const bool aSmaller = a.Entities().size() <= b.Entities().size();
    const auto& lead = aSmaller ? a.Entities() : b.Entities();
    for (std::uint32_t e : lead) {
        if ((aSmaller ? b.Contains(e) : a.Contains(e)) && !c.Contains(e)) {
            f(a.Get(e), b.Get(e));
        }
    }
}

}  // namespace sixages::bench
