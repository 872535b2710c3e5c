/*
 * Implements a view on top of its scene object: showing, ordering, reparenting and destroying all
 * act on that object or its transform.
 */
#include "game/ui_framework/UiView.h"

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ui_framework/IUiElement.h"

namespace sixages::game {

void UiView::Show() {
    GetSceneObject().SetActive(true);
    // Set before the hook, so an OnShow override already sees IsShow as true.
    _isShow = true;
    OnShow();
}

void UiView::Hide() {
    GetSceneObject().SetActive(false);
    _isShow = false;
    OnHide();
}

std::vector<IUiElement*> UiView::GetUiElements() const {
    return GetSceneObject().GetComponentsInChildren<IUiElement>();
}

void UiView::SetOrder(int index) {
    const Transform* parent = GetTransform().Parent();
    if (parent != nullptr) {
        // Index 0 becomes the last sibling: with 5 children, index 0 gives 4 and index 1 gives 3.
        // An index above 4 would give a negative position.
        GetTransform().SetSiblingIndex(parent->ChildCount() - 1 - index);
    }
}

void UiView::SetParent(Transform* parent) {
    GetTransform().SetParent(parent, false);
}

void UiView::Destroy() {
    // Qualified because the member Destroy hides the namespace's function of that name.
    sixages::Destroy(GetSceneObject());
}

}  // namespace sixages::game
