/*
 * Each behaviour stores its own index, so joining and leaving need no search; leaving only nulls
 * the entry, which keeps the other indices valid until Prune closes the gaps.
 */
#include "engine/scene/BehaviourList.h"

#include "engine/scene/Behaviour.h"

namespace sixages {

BehaviourList BehaviourList::ForUpdate() {
    return BehaviourList(&Behaviour::updateSlot_);
}

BehaviourList BehaviourList::ForLateUpdate() {
    return BehaviourList(&Behaviour::lateSlot_);
}

void BehaviourList::Add(Behaviour& behaviour) {
    if (behaviour.*slot_ < 0) {
        behaviour.*slot_ = static_cast<std::int32_t>(entries_.size());
        entries_.push_back(&behaviour);
    }
}

void BehaviourList::Forget(Behaviour& behaviour) {
    if (behaviour.*slot_ >= 0) {
        entries_[static_cast<std::size_t>(behaviour.*slot_)] = nullptr;
        behaviour.*slot_ = -1;
    }
}

void BehaviourList::Prune(bool (*keep)(const Behaviour&)) {
    std::size_t kept = 0;
    for (Behaviour* behaviour : entries_) {
        if (behaviour == nullptr) {
            continue;
        }
        if (keep(*behaviour)) {
            // Compacting in place is safe because kept never passes the entry being read: [A,
            // null, B] becomes [A, B], with B's slot going from 2 to 1.
            behaviour->*slot_ = static_cast<std::int32_t>(kept);
            entries_[kept++] = behaviour;
        } else {
            behaviour->*slot_ = -1;
        }
    }
    entries_.resize(kept);
}

}  // namespace sixages
