#pragma once
/// CustomUIComponentExtensions: the game's own controls as observables.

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
};

}  // namespace sixages::game
