#pragma once
/// UiController: the base of the game's controllers; owns one view of type TView, injected by the container.

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "game/ui_framework/UiControllerBase.h"

namespace sixages::game {

/// TView is a UiView bound in the same container (see UiBindExtensions::BindUiView). A subclass that
/// overrides Inject calls this one first.
template <class TView>
class UiController : public UiControllerBase, public IInjectable {
public:
    /// Takes the view from `container`.
    void Inject(Container& container) override { View = Ref<TView>(container.Resolve<TView>().get()); }

protected:
    IUiView& GetView() const override { return *View; }

    /// The view; reads as none once its scene object is destroyed.
    Ref<TView> View;
};

}  // namespace sixages::game
