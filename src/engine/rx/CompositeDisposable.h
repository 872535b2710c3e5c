#pragma once
/// CompositeDisposable: a group of disposables that end together, e.g. all subscriptions of one owner.

#include <cstddef>
#include <vector>

#include "engine/rx/Disposable.h"

namespace sixages {

/// Holds disposables and disposes them all at once. Main thread only.
class CompositeDisposable final : public IDisposable {
public:
    /// Adds `item` (null is ignored); once this group is disposed, an added item is disposed at once.
    void Add(DisposablePtr item);
    /// Disposes every held item, in the order added, and every item added later. Idempotent.
    void Dispose() override;
    /// Disposes and drops every held item; the group stays open for new ones.
    void Clear();
    /// Whether Dispose has been called.
    bool IsDisposed() const { return disposed_; }
    /// Number of items held now.
    std::size_t Count() const { return items_.size(); }

private:
    std::vector<DisposablePtr> items_;
    bool disposed_ = false;
};

}  // namespace sixages
