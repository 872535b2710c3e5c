#pragma once
/// CustomUIComponentExtensions: the game's own controls as observables.

#include <functional>

#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"

namespace sixages::game {

class CustomButton;
class CustomToggle;

/// The controls must outlive the subscriptions (tie them to the control's object with AddTo).
struct CustomUIComponentExtensions {
    /// A unit on every click of `button`.
    static Observable<Unit> OnClickAsObservable(CustomButton& button);
    /// For each subscriber, `toggle`'s current value first, then every notified change.
    static Observable<bool> OnValueChangedAsObservable(CustomToggle& toggle);
    /// Calls `action` on every click of `button`, for as long as the button's scene object lives.
    static void BindClick(CustomButton& button, std::function<void()> action);
};

}  // namespace sixages::game
