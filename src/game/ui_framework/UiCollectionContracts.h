#pragma once
/// Contracts of the UI element collections: counted, indexed, pooled, resizable and keyed collections of
/// item views, and their combinations with a factory.

#include <cstddef>
#include <vector>

#include "game/ui_framework/ViewContracts.h"

namespace sixages::game {

/// Items can be counted, listed and cleared.
template <class TView>
class IUiCollectionBase {
public:
    virtual ~IUiCollectionBase() = default;
    /// Number of items.
    virtual std::size_t Count() const = 0;
    /// Removes every item as the collection's kind does.
    virtual void Clear() = 0;
    /// The items, in the collection's order.
    virtual std::vector<TView*> Items() const = 0;
};

/// Items by position.
template <class TView>
class IUiListCollectionBase : public IUiCollectionBase<TView> {
public:
    /// The item at `index`; std::out_of_range past the end.
    virtual TView& At(std::size_t index) const = 0;
    /// Removes `view`; std::out_of_range when it is not an item, changing nothing.
    virtual void Remove(TView& view) = 0;
    /// Removes the item at `index`; std::out_of_range past the end.
    virtual void RemoveAt(std::size_t index) = 0;
};

/// Items go back to a pool instead of being destroyed.
template <class TView>
class IUiPooledCollectionBase : public IUiCollectionBase<TView> {
public:
    /// Hides `view` and keeps it for reuse.
    virtual void Despawn(TView& view) = 0;
};

/// A list that grows and shrinks to a size.
template <class TView>
class IUiResizableListCollectionBase : public IUiListCollectionBase<TView> {
public:
    /// Creates or removes (oldest first) items until there are `size`.
    virtual void Resize(std::size_t size) = 0;
};

/// Items by key.
template <class TKey, class TView>
class IUiUniqueCollectionBase : public IUiCollectionBase<TView> {
public:
    /// The item under `key`; what a missing key gives depends on the collection.
    virtual TView* At(const TKey& key) const = 0;
    /// Destroys the item under `key`; std::out_of_range when there is none.
    virtual void Remove(const TKey& key) = 0;
    /// Whether an item is filed under `key`.
    virtual bool Contains(const TKey& key) const = 0;
};

/// A collection that makes its items from parameters.
template <class TView, class... TParams>
class IUiCollection : public IUiCollectionBase<TView>, public IUiFactory<TView, TParams...> {};
/// A list that makes its items from parameters.
template <class TView, class... TParams>
class IUiListCollection : public IUiListCollectionBase<TView>, public IUiFactory<TView, TParams...> {};
/// A pool that makes (or reuses) its items from parameters.
template <class TView, class... TParams>
class IUiPooledCollection : public IUiPooledCollectionBase<TView>, public IUiFactory<TView, TParams...> {};
/// A keyed collection that makes its items from a key and parameters.
template <class TKey, class TView, class... TParams>
class IUiUniqueCollection : public IUiUniqueCollectionBase<TKey, TView>,
                            public IUiFactory<TView, TKey, TParams...> {};
/// A list of items placed beforehand.
template <class TView>
using IUiStaticCollection = IUiListCollectionBase<TView>;
/// Keyed items placed beforehand.
template <class TKey, class TView>
using IUiUniqueStaticCollection = IUiUniqueCollectionBase<TKey, TView>;

}  // namespace sixages::game
