#pragma once
/// List collections: items in creation order (UiListCollection), a list resized to a count
/// (UiResizableListCollection) and a list of items placed beforehand (UiStaticCollection).

#include <cstddef>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/ui_framework/UiCollectionBase.h"
#include "game/ui_framework/UiCollectionContracts.h"
#include "game/ui_framework/UiItemList.h"

namespace sixages::game {

namespace detail {

/// The list operations shared by the list families over their UiItemList; Base is the behaviour they
/// derive from and Interface the contract they fulfil.
template <class TView, class Base, class Interface>
class UiListOperations : public Base, public Interface {
public:
    TView& At(std::size_t index) const override { return _views.At(index); }
    std::size_t Count() const override { return _views.Count(); }
    std::vector<TView*> Items() const override { return _views.Items(); }
    /// Destroys the item at `index` and takes it out; std::out_of_range past the end.
    void RemoveAt(std::size_t index) override { _views.TakeAt(index).Destroy(); }
    void Remove(TView& view) override { RemoveAt(_views.PositionOf(view)); }

protected:
    UiItemList<TView> _views;
};

/// The creating list families: Clear destroys every item.
template <class TView, class Interface>
class UiListCollectionBase : public UiListOperations<TView, UiCollectionBase<TView>, Interface> {
public:
    /// Destroys every item, in list order, and empties the list.
    void Clear() override {
        for (TView* view : this->_views.Items()) {
            view->Destroy();
        }
        this->_views.Clear();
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
        this->_views.Add(view);
    }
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
class UiStaticCollection : public detail::UiListOperations<TView, Behaviour, IUiStaticCollection<TView>> {
public:
    /// The items, to place them.
    detail::UiItemList<TView>& Views() { return this->_views; }
    /// Empties the list; the items stay.
    void Clear() override { this->_views.Clear(); }
};

}  // namespace sixages::game
