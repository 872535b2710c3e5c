#pragma once
/// UiView: the base of the game's views, a behaviour on the scene object that makes up the view.

#include "engine/scene/Behaviour.h"
#include "game/ui_framework/IUiView.h"

namespace sixages::game {

/// Shown and hidden by activating and deactivating its scene object; ordered by its sibling index under
/// its parent (normally the context's canvas). Override OnShow and OnHide.
class UiView : public Behaviour, public IUiView {
public:
    bool IsShow() const override { return _isShow; }
    /// Activates the scene object, then OnShow.
    void Show() override;
    /// Deactivates the scene object, then OnHide.
    void Hide() override;
    /// Every IUiElement on the scene object and its active descendants, depth first; none while hidden.
    std::vector<IUiElement*> GetUiElements() const override;
    /// Sibling index (parent's child count - 1 - `index`); nothing for a scene root.
    void SetOrder(int index) override;
    void SetParent(Transform* parent) override;
    void Destroy() override;

protected:
    /// After the view was shown.
    virtual void OnShow() {}
    /// After the view was hidden.
    virtual void OnHide() {}

private:
    bool _isShow = false;
};

}  // namespace sixages::game
