// The portrait placement is read from the RectTransform the first time a layout applies, after the
// template has set it, and kept whole, so going back to portrait restores every member.
#include "engine/ui/OrientationLayout.h"

#include "engine/render/ActiveList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace sixages {

void OrientationLayout::ApplyAll() {
    const Vector2 screen = Canvas::ScreenSize();
    const bool landscape = screen.x > screen.y;
    for (OrientationLayout* layout : ActiveList<OrientationLayout>::Items()) {
        layout->Apply(landscape);
    }
}

void OrientationLayout::OnEnable() {
    ActiveList<OrientationLayout>::Add(this);
}

void OrientationLayout::OnDisable() {
    ActiveList<OrientationLayout>::Remove(this);
}

void OrientationLayout::Apply(bool landscape) {
    RectTransform& rect = RectTransform::Of(GetSceneObject());
    if (!portrait_) {
        portrait_ = RectPlacement{rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.AnchoredPosition(),
                                  rect.SizeDelta()};
    }
    const RectPlacement& p = *portrait_;
    const RectPlacement& l = landscape_;
    const auto pick = [landscape](const std::optional<Vector2>& wide, const std::optional<Vector2>& tall) {
        return landscape && wide ? *wide : *tall;
    };
    rect.SetAnchorMin(pick(l.anchorMin, p.anchorMin));
    rect.SetAnchorMax(pick(l.anchorMax, p.anchorMax));
    rect.SetPivot(pick(l.pivot, p.pivot));
    rect.SetAnchoredPosition(pick(l.anchoredPosition, p.anchoredPosition));
    rect.SetSizeDelta(pick(l.sizeDelta, p.sizeDelta));
}

}  // namespace sixages
