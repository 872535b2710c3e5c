// The held items are moved out before any of them is disposed: an item's Dispose may add to or clear
// this group, and must then see a consistent list rather than one being walked.
#include "engine/rx/CompositeDisposable.h"

#include <utility>

namespace sixages {

void CompositeDisposable::Add(DisposablePtr item) {
    if (!item) {
        return;
    }
    if (disposed_) {
        item->Dispose();
        return;
    }
    items_.push_back(std::move(item));
}

void CompositeDisposable::Dispose() {
    disposed_ = true;
    Clear();
}

void CompositeDisposable::Clear() {
    for (const auto& item : std::exchange(items_, {})) {
        item->Dispose();
    }
}

}  // namespace sixages
