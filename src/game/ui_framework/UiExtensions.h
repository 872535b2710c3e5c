#pragma once
/// UiExtensions: helpers for screens: asking the player a yes/no question, measuring a rectangle in another
/// element's space, and scrolling a scroll view to an element.

#include <functional>
#include <string>

#include "engine/core/Bounds.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Rect.h"

namespace sixages {
class RectTransform;
class ScrollRect;
class SignalBus;
class Transform;
}  // namespace sixages

namespace sixages::game {

/// Main thread only.
struct UiExtensions {
    /// Name of the question pop-up window that OpenQuestionPopUp opens.
    static constexpr const char* kQuestionWindow = "ConsentPopUp";

    /// Fires SignalQuestionChoice with `title` and `action`, then opens the question pop-up on the Local
    /// layer, so that the pop-up has its question before it shows. `action` receives the answer.
    static void OpenQuestionPopUp(SignalBus& signalBus, std::string title, std::function<void(bool)> action);

    /// The box, axis-aligned in the local space of `target`, around the four world corners of `source`;
    /// an empty box at the origin when `source` is none. [Units: local units of `target`]
    static Bounds TransformBoundsTo(const RectTransform* source, const Transform& target);

    /// `distance` along `axis` as a change of the scroll view's normalised position: divided by the length
    /// of the content (in the viewport's space) less the viewport's, the viewport being the scroll view's
    /// own rectangle when it has none. 0 when the content and the view are the same length or there is no
    /// content, as nothing scrolls then. [Units: `distance` in the viewport's local units]
    static float NormalizeScrollDistance(const ScrollRect& scrollRect, RectAxis axis, float distance);

    /// Tweens the scroll view's normalised position on `axis` over `duration` so that the centre of
    /// `target` comes to the centre of the scroll view's rectangle, as near as the content's ends allow
    /// (the position is clamped to [0, 1]). The tween ends with the scroll view. [Units: s] [Limit: >= 0]
    static Tween ScrollToCenter(ScrollRect& scrollRect, const RectTransform& target, float duration,
                                RectAxis axis);
};

}  // namespace sixages::game
