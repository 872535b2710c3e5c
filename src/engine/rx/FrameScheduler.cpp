// Tick walks a copy of the item list, so work may schedule or dispose other work while it runs. A disposed
// item is only marked done: its work may be the very function running now, so it is released when the
// item is swept out after the walk.
#include "engine/rx/FrameScheduler.h"

#include <algorithm>
#include <utility>

namespace sixages {

FrameScheduler& FrameScheduler::Main() {
    static FrameScheduler main;
    return main;
}

FrameScheduler& FrameScheduler::AfterFixedStep() {
    static FrameScheduler afterFixedStep;
    return afterFixedStep;
}

DisposablePtr FrameScheduler::Schedule(Work work) {
    auto item = std::make_shared<Item>(Item{std::move(work)});
    items_.push_back(item);
    return Disposable::Create([weak = std::weak_ptr(item)] {
        if (const auto item = weak.lock()) {
            item->done = true;
        }
    });
}

void FrameScheduler::Tick() {
    const auto present = items_;
    for (const auto& item : present) {
        if (!item->done && !item->work()) {
            item->done = true;
        }
    }
    if (std::none_of(items_.begin(), items_.end(), [](const auto& item) { return item->done; })) {
        return;
    }
    // Finished items are released only once items_ is whole again: releasing one may end other
    // subscriptions, whose clean-up may schedule new work.
    auto previous = std::exchange(items_, {});
    for (auto& item : previous) {
        if (!item->done) {
            items_.push_back(std::move(item));
        }
    }
}

}  // namespace sixages
