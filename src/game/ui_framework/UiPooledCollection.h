#pragma once
/// UiPooledCollection: items made from a template and kept in a pool when despawned, to be reused.

#include <cstddef>
#include <vector>

#include "game/ui_framework/UiCollectionBase.h"
#include "game/ui_framework/UiCollectionContracts.h"
#include "game/ui_framework/UiItemList.h"

namespace sixages::game {

/// Create takes the oldest pooled item, or makes one when the pool is empty, then parametrises, places,
/// shows and appends it. Items are never destroyed by the collection; Count and Items cover live ones.
/// An item whose object was destroyed from outside is dropped from both lists.
template <class TView, class... TParams>
class UiPooledCollection : public UiCollectionBase<TView>, public IUiPooledCollection<TView, TParams...> {
public:
    TView* Create(TParams... params) override {
        TView* view = _pool.TakeFirst();
        if (view == nullptr) {
            view = &this->Instantiate();
        }
        this->Parametrize(*view, params...);
        this->OnCreated(*view);
        return view;
    }
    /// Takes `view` out of the live items (nothing if it is not one), hides it, OnDespawn, pools it.
    void Despawn(TView& view) override {
        if (!_views.Erase(view)) {
            return;
        }
        view.Hide();
        OnDespawn(view);
        _pool.Add(view);
    }
    /// Despawns the first live item until none is left.
    void Clear() override {
        while (_views.Count() > 0) {
            Despawn(_views.At(0));
        }
    }
    std::size_t Count() const override { return _views.Count(); }
    std::vector<TView*> Items() const override { return _views.Items(); }

protected:
    /// Called on each despawned item before it is pooled.
    virtual void OnDespawn(TView&) {}
    void OnCreated(TView& view) override {
        UiCollectionBase<TView>::OnCreated(view);
        _views.Add(view);
    }

private:
    detail::UiItemList<TView> _views;
    detail::UiItemList<TView> _pool;
};

}  // namespace sixages::game
