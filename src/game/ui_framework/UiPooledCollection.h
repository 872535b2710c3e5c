#pragma once
/// UiPooledCollection: items made from a template and kept in a pool when despawned, to be reused.

#include <cstddef>
#include <vector>

#include "game/ui_framework/UiCollectionBase.h"
#include "game/ui_framework/UiCollectionContracts.h"

namespace sixages::game {

/// Create takes the oldest pooled item, or makes one when the pool is empty, then parametrises, places,
/// shows and appends it. Items are never destroyed by the collection; Count and Items cover live ones.
template <class TView, class... TParams>
class UiPooledCollection : public UiCollectionBase<TView>, public IUiPooledCollection<TView, TParams...> {
public:
    TView* Create(TParams... params) override {
        TView* view = nullptr;
        if (_pool.empty()) {
            view = &this->Instantiate();
        } else {
            view = _pool.front();
            _pool.erase(_pool.begin());
        }
        this->Parametrize(*view, params...);
        this->OnCreated(*view);
        return view;
    }
    /// Takes `view` out of the live items (nothing if it is not one), hides it, OnDespawn, pools it.
    void Despawn(TView& view) override {
        if (std::erase(_views, &view) == 0) {
            return;
        }
        view.Hide();
        OnDespawn(view);
        _pool.push_back(&view);
    }
    /// Despawns the first live item until none is left.
    void Clear() override {
        while (!_views.empty()) {
            Despawn(*_views.front());
        }
    }
    std::size_t Count() const override { return _views.size(); }
    std::vector<TView*> Items() const override { return _views; }

protected:
    /// Called on each despawned item before it is pooled.
    virtual void OnDespawn(TView&) {}
    void OnCreated(TView& view) override {
        UiCollectionBase<TView>::OnCreated(view);
        _views.push_back(&view);
    }

private:
    std::vector<TView*> _views;
    std::vector<TView*> _pool;
};

}  // namespace sixages::game
