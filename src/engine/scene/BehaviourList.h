#pragma once
/// BehaviourList: the behaviours one update step calls, in the order they joined, kept as they start and
/// stop running so that a frame never walks the hierarchy.

#include <cstdint>
#include <vector>

namespace sixages {

class Behaviour;

/// Each listed behaviour knows its place through the slot member given at construction (-1 when not
/// listed). Entries of destroyed behaviours read null until the next Prune; Prune drops them and those
/// the caller no longer wants, keeping the order of the rest.
class BehaviourList {
public:
    /// The list of the update phase (Start and Update).
    static BehaviourList ForUpdate();
    /// The list of the late-update phase.
    static BehaviourList ForLateUpdate();

    /// Appends the behaviour unless it is listed already.
    void Add(Behaviour& behaviour);
    /// Empties the behaviour's entry; for its destruction.
    void Forget(Behaviour& behaviour);
    /// Drops empty entries and those for which `keep(behaviour)` is false.
    void Prune(bool (*keep)(const Behaviour&));
    /// Number of entries, empty ones included.
    std::size_t Size() const { return entries_.size(); }
    /// The behaviour of an entry, or null when it was destroyed. [Limit: index < Size()]
    Behaviour* At(std::size_t index) const { return entries_[index]; }

private:
    using Slot = std::int32_t Behaviour::*;
    explicit BehaviourList(Slot slot) : slot_(slot) {}

    Slot slot_;
    std::vector<Behaviour*> entries_;
};

}  // namespace sixages
