#pragma once
/// Keyed collections: items filed under the key they report, in key order (UiUniqueCollection), in
/// creation order (UiUniqueOrderedCollection), or placed beforehand (UiUniqueStaticCollection).

#include <algorithm>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/ui_framework/UiCollectionBase.h"
#include "game/ui_framework/UiCollectionContracts.h"

namespace sixages::game {

namespace detail {

[[noreturn]] inline void ThrowDuplicateKey() {
    throw std::invalid_argument("[UiCollection] Two items report the same key");
}

[[noreturn]] inline void ThrowMissingKey() {
    throw std::out_of_range("[UiCollection] No item has that key");
}

/// Items by key, in key order (`kOrdered` false) or in insertion order, held through handles: an item
/// whose object was destroyed from outside is dropped on the next access and never touched.
template <class TKey, class TView, bool kOrdered>
class KeyedItems {
public:
    void Add(TView& view) {
        if (Locate(view.Key()) != Live().end()) {
            ThrowDuplicateKey();
        }
        if constexpr (kOrdered) {
            _views.emplace_back(view.Key(), Ref<TView>(&view));
        } else {
            _views.emplace(view.Key(), Ref<TView>(&view));
        }
    }
    TView* Find(const TKey& key) const {
        const auto found = Locate(key);
        return found == Live().end() ? nullptr : found->second.Get();
    }
    TView* Take(const TKey& key) {
        const auto found = Locate(key);
        if (found == Live().end()) {
            ThrowMissingKey();
        }
        TView* view = found->second.Get();
        _views.erase(found);
        return view;
    }
    std::vector<TView*> Items() const {
        std::vector<TView*> items;
        for (const auto& entry : Live()) {
            items.push_back(entry.second.Get());
        }
        return items;
    }
    std::size_t Count() const { return Live().size(); }
    void Clear() { _views.clear(); }

private:
    using Entries =
        std::conditional_t<kOrdered, std::vector<std::pair<TKey, Ref<TView>>>, std::map<TKey, Ref<TView>>>;

    Entries& Live() const {
        std::erase_if(_views, [](const auto& entry) { return !entry.second; });
        return _views;
    }
    auto Locate(const TKey& key) const {
        if constexpr (kOrdered) {
            return std::ranges::find(Live(), key, &std::pair<TKey, Ref<TView>>::first);
        } else {
            return Live().find(key);
        }
    }

    mutable Entries _views;
};

/// A keyed collection that makes its items; Store is a KeyedItems, and `kLenient`
/// makes At give null for a missing key instead of failing.
template <class TKey, class TView, class Store, bool kLenient, class... TParams>
class UiUniqueCollectionBase : public UiCollectionBase<TView>,
                               public IUiUniqueCollection<TKey, TView, TParams...> {
public:
    /// A new item, parametrised with the key and `params`, placed, shown and filed under the key it
    /// reports; a key filed already is std::invalid_argument, after the item was placed and shown.
    TView* Create(TKey key, TParams... params) override {
        TView& view = this->Instantiate();
        this->Parametrize(view, key, params...);
        this->OnCreated(view);
        return &view;
    }
    TView* At(const TKey& key) const override {
        TView* view = _views.Find(key);
        if (view == nullptr && !kLenient) {
            ThrowMissingKey();
        }
        return view;
    }
    bool Contains(const TKey& key) const override { return _views.Find(key) != nullptr; }
    void Remove(const TKey& key) override { _views.Take(key)->Destroy(); }
    /// Destroys every item, in the collection's order, and empties it.
    void Clear() override {
        for (TView* view : _views.Items()) {
            view->Destroy();
        }
        _views.Clear();
    }
    std::size_t Count() const override { return _views.Count(); }
    std::vector<TView*> Items() const override { return _views.Items(); }

protected:
    void OnCreated(TView& view) override {
        UiCollectionBase<TView>::OnCreated(view);
        _views.Add(view);
    }

private:
    Store _views;
};

}  // namespace detail

/// Items filed by key, listed in key order; At and Remove of a missing key are std::out_of_range. TView is
/// an IUniqueView<TKey> and an IParametrizedView<TKey, TParams...>.
template <class TKey, class TView, class... TParams>
using UiUniqueCollection =
    detail::UiUniqueCollectionBase<TKey, TView, detail::KeyedItems<TKey, TView, false>, false, TParams...>;

/// As UiUniqueCollection, listed (and cleared) in creation order, and At gives null for a missing key.
template <class TKey, class TView, class... TParams>
using UiUniqueOrderedCollection =
    detail::UiUniqueCollectionBase<TKey, TView, detail::KeyedItems<TKey, TView, true>, true, TParams...>;

/// Keyed items placed beforehand into `views`, filed under their keys when the object wakes (a repeated key
/// is std::invalid_argument). Remove and Clear destroy the items.
template <class TKey, class TView>
class UiUniqueStaticCollection : public Behaviour, public IUiUniqueStaticCollection<TKey, TView> {
public:
    /// The items.
    std::vector<TView*> views;

    TView* At(const TKey& key) const override {
        TView* view = _views.Find(key);
        if (view == nullptr) {
            detail::ThrowMissingKey();
        }
        return view;
    }
    bool Contains(const TKey& key) const override { return _views.Find(key) != nullptr; }
    void Remove(const TKey& key) override {
        TView* view = _views.Take(key);
        std::erase(views, view);
        view->Destroy();
    }
    void Clear() override {
        for (TView* view : _views.Items()) {
            view->Destroy();
        }
        _views.Clear();
        views.clear();
    }
    std::size_t Count() const override { return _views.Count(); }
    std::vector<TView*> Items() const override { return _views.Items(); }

protected:
    void Awake() override {
        for (TView* view : views) {
            _views.Add(*view);
        }
    }

private:
    detail::KeyedItems<TKey, TView, false> _views;
};

}  // namespace sixages::game
