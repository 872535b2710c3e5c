// The pop-up is opened by its name rather than its class, which belongs to the screens above this framework.
// A scroll whose content is as long as its view has nothing to scroll: the distance normalises to 0 rather
// than to a division by zero, so a centring tween stays where it is instead of writing NaN positions.
// ScrollToCenter reads the start position when the tween starts, but fixes its end when it is called.
#include "game/ui_framework/UiExtensions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/di/SignalBus.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/simulation/signals/GameSignals.h"
#include "game/ui_framework/SignalExtensions.h"

namespace sixages::game {
namespace {

// Content and view lengths closer than this count as equal. [Units: the viewport's local units]
constexpr float kSameLength = 1e-3f;

}  // namespace

void UiExtensions::OpenQuestionPopUp(SignalBus& signalBus, std::string title,
                                     std::function<void(bool)> action) {
    signalBus.Fire(SignalQuestionChoice(std::move(title), std::move(action)));
    SignalExtensions::OpenWindow(signalBus, std::string(kQuestionWindow), EWindowLayer::Local);
}

Bounds UiExtensions::TransformBoundsTo(const RectTransform* source, const Transform& target) {
    return source != nullptr ? source->BoundsIn(target) : Bounds{};
}

float UiExtensions::NormalizeScrollDistance(const ScrollRect& scrollRect, RectAxis axis, float distance) {
    const float hidden = scrollRect.HiddenLength(axis);
    return std::abs(hidden) < kSameLength ? 0.0f : distance / hidden;
}

Tween UiExtensions::ScrollToCenter(ScrollRect& scrollRect, const RectTransform& target, float duration,
                                   RectAxis axis) {
    const RectTransform& view = RectTransform::Of(scrollRect.GetSceneObject());
    const Bounds bounds = TransformBoundsTo(&target, view.GetTransform());
    const float distance =
        Along(view.GetRect().Center(), axis) - Along(Vector2{bounds.center.x, bounds.center.y}, axis);
    const float to =
        std::clamp(scrollRect.NormalizedPosition(axis) - NormalizeScrollDistance(scrollRect, axis, distance),
                   0.0f, 1.0f);
    const Ref<ScrollRect> scroll(scrollRect);
    return TweenFloat([scroll, axis] { return scroll->NormalizedPosition(axis); },
                      [scroll, axis](float value) { scroll->SetNormalizedPosition(axis, value); }, to,
                      duration, TweenTarget(&scrollRect, [scroll] { return scroll.Get() != nullptr; }))
        .SetIgnoreTimeScale();
}

}  // namespace sixages::game
