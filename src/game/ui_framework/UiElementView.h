#pragma once
/// UiElementView: the base of element behaviours, identified by their scene object.

#include "engine/scene/Behaviour.h"
#include "game/ui_framework/IUiElement.h"

namespace sixages::game {

/// An element of a view; Name, Highlight and Reset are the subclass's.
class UiElementView : public Behaviour, public IUiElement {
public:
    /// The instance id of the element's scene object.
    int Id() const override;
};

}  // namespace sixages::game
