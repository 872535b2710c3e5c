#pragma once
/// UiItemList: the items of a collection in order, held through handles that read as none once an item's
/// object is destroyed; such items are dropped on the next access.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/scene/Ref.h"

namespace sixages::game::detail {

/// An item destroyed from outside (DestroyImmediate of its object, its parent going) is never touched
/// again: every operation first forgets the items whose object is gone.
template <class TView>
class UiItemList {
public:
    /// Appends `view`.
    void Add(TView& view) { _items.emplace_back(&view); }
    /// The living item at `index`; std::out_of_range past the end.
    TView& At(std::size_t index) const { return *Live().at(index).Get(); }
    /// Number of living items.
    std::size_t Count() const { return Live().size(); }
    /// The living items, in order.
    std::vector<TView*> Items() const {
        std::vector<TView*> items;
        for (const Ref<TView>& item : Live()) items.push_back(item.Get());
        return items;
    }
    /// The position of `view`; std::out_of_range when it is not a living item.
    std::size_t PositionOf(const TView& view) const {
        const auto& live = Live();
        const auto found =
            std::ranges::find_if(live, [&view](const Ref<TView>& item) { return item.Get() == &view; });
        if (found == live.end()) {
            throw std::out_of_range("[UiCollection] The view is not in the collection");
        }
        return static_cast<std::size_t>(found - live.begin());
    }
    /// Takes the living item at `index` out; std::out_of_range past the end.
    TView& TakeAt(std::size_t index) {
        TView& view = At(index);
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
        return view;
    }
    /// Takes the first living item out, or none when there is none.
    TView* TakeFirst() { return Count() == 0 ? nullptr : &TakeAt(0); }
    /// Takes `view` out; false when it is not a living item.
    bool Erase(const TView& view) {
        return std::erase_if(Live(), [&view](const Ref<TView>& item) { return item.Get() == &view; }) > 0;
    }
    /// Forgets every item.
    void Clear() { _items.clear(); }

private:
    std::vector<Ref<TView>>& Live() const {
        std::erase_if(_items, [](const Ref<TView>& item) { return !item; });
        return _items;
    }

    mutable std::vector<Ref<TView>> _items;
};

}  // namespace sixages::game::detail
