#pragma once
/// List collections: items in creation order (UiListCollection), a list resized to a count
/// (UiResizableListCollection) and a list of items placed beforehand (UiStaticCollection).

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/ui_framework/UiCollectionBase.h"
#include "game/ui_framework/UiCollectionContracts.h"

namespace sixages::game {

namespace detail {

/// The position of `view` in `views`; std::out_of_range when absent.
template <class TView>
std::size_t PositionOf(const std::vector<TView*>& views, const TView& view) {
    const auto found = std::ranges::find(views, &view);
    if (found == views.end()) {
        throw std::out_of_range("[UiCollection] The view is not in the collection");
    }
    return static_cast<std::size_t>(found - views.begin());
}

/// Destroys the item at `index` and removes it from `views`; std::out_of_range past the end.
template <class TView>
void DestroyAt(std::vector<TView*>& views, std::size_t index) {
    TView* view = views.at(index);
    view->Destroy();
    views.erase(views.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace detail

namespace detail {

/// The list operations shared by the creating list families; Interface is the contract they fulfil.
template <class TView, class Interface>
class UiListCollectionBase : public UiCollectionBase<TView>, public Interface {
public:
    TView& At(std::size_t index) const override { return *_views.at(index); }
    std::size_t Count() const override { return _views.size(); }
    std::vector<TView*> Items() const override { return _views; }
    void RemoveAt(std::size_t index) override { DestroyAt(_views, index); }
    void Remove(TView& view) override { RemoveAt(PositionOf(_views, view)); }
    /// Destroys every item, in list order, and empties the list.
    void Clear() override {
        for (TView* view : _views) {
            view->Destroy();
        }
        _views.clear();
    }

protected:
    /// A new item, parametrised with `params`, placed, shown and appended.
    template <class... TArgs>
    TView* Make(const TArgs&... params) {
        TView& view = this->Instantiate();
        this->Parametrize(view, params...);
        this->OnCreated(view);
        return &view;
    }
    void OnCreated(TView& view) override {
        UiCollectionBase<TView>::OnCreated(view);
        _views.push_back(&view);
    }

private:
    std::vector<TView*> _views;
};

}  // namespace detail

/// Items made from TParams (TView must be an IParametrizedView<TParams...> when there are any), appended
/// in creation order; removal destroys the item's object.
template <class TView, class... TParams>
class UiListCollection : public detail::UiListCollectionBase<TView, IUiListCollection<TView, TParams...>> {
public:
    TView* Create(TParams... params) override { return this->Make(params...); }
};

/// A list of parameterless items whose count is set by Resize.
template <class TView>
class UiResizableListCollection
    : public detail::UiListCollectionBase<TView, IUiResizableListCollectionBase<TView>> {
public:
    /// Creates items until there are `size`, or removes the oldest until there are.
    void Resize(std::size_t size) override {
        while (this->Count() < size) {
            this->Make();
        }
        while (this->Count() > size) {
            this->RemoveAt(0);
        }
    }
};

/// Items placed beforehand (in a template or by code) into Views. Clear only empties the list.
template <class TView>
class UiStaticCollection : public Behaviour, public IUiStaticCollection<TView> {
public:
    /// The items.
    std::vector<TView*> Views;

    TView& At(std::size_t index) const override { return *Views.at(index); }
    std::size_t Count() const override { return Views.size(); }
    std::vector<TView*> Items() const override { return Views; }
    void RemoveAt(std::size_t index) override { detail::DestroyAt(Views, index); }
    void Remove(TView& view) override { RemoveAt(detail::PositionOf(Views, view)); }
    /// Empties the list; the items stay.
    void Clear() override { Views.clear(); }
};

}  // namespace sixages::game
