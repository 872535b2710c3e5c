// The fade is keyed by the image and stops, without its completion, once the image is gone (the project
// canvas goes when the program ends). A fade does not stop one that is running: the later one writes last
// in each frame and both complete.
#include "game/screens/popups/BlackScreen.h"

#include <utility>

#include "engine/di/SignalBus.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiImage.h"
#include "game/simulation/signals/GameSignals.h"
#include "game/ui_framework/SignalExtensions.h"

namespace sixages::game {

void BlackScreenView::Show(std::function<void()> complete, bool isShow, float duration, Color color) {
    // The colour counts only when the screen is being covered; a clearing fade ignores it and
    // keeps what the image already has.
    if (color != kKeepColor && isShow) {
        image->SetColor(color);
    }
    // Set after the colour, so the fade starts from exactly 0 or 1 whatever alpha that colour
    // carried.
    image->SetAlpha(isShow ? 0.0f : 1.0f);
    // The closures hold their own Ref rather than `this`, so they don't depend on the view while
    // the fade runs.
    const Ref<UiImage> target = image;
    TweenFloat([target] { return target->Alpha(); }, [target](float alpha) { target->SetAlpha(alpha); },
               isShow ? 1.0f : 0.0f, duration,
               TweenTarget(target.Get(), [target] { return target.Get() != nullptr; }))
        .SetIgnoreTimeScale()
        .OnComplete([target, isShow, defaultColor = _defaultColor, complete = std::move(complete)] {
            // Waits for the end of the clearing fade, since an earlier change would show as a jump
            // in colour.
            if (!isShow) {
                target->SetColor(defaultColor);
            }
            // Called without a test, so `complete` must not be empty; the controller passes a
            // lambda that does its own check.
            complete();
        });
}

void BlackScreenView::RegisterType() {
    ComponentRegistry::Main()
        .Register<BlackScreenView>("BlackScreenView")
        .Field("image", &BlackScreenView::image)
        .Field("_defaultColor", &BlackScreenView::_defaultColor);
}

BlackScreenViewController::BlackScreenViewController(std::shared_ptr<SignalBus> signalBus)
    : _signalBus(std::move(signalBus)) {}

BlackScreenViewController::~BlackScreenViewController() {
    // Empty when Initialize never ran.
    if (_subscription) {
        _subscription->Dispose();
    }
}

void BlackScreenViewController::Initialize() {
    _subscription = _signalBus->Subscribe<SignalBlackScreen>(
        [this](const SignalBlackScreen& signal) { OnSignal(signal); });
}

void BlackScreenViewController::OnSignal(const SignalBlackScreen& signal) {
    // A Duration of 0 means the default, so an instant fade can't be asked for: 0 becomes 0.2 s,
    // while 1.5 stays 1.5.
    const float duration = signal.Duration == 0.0f ? kDefaultDuration : signal.Duration;
    // isShow and Complete are copied out because the fade ends after this call, when the signal
    // may be gone.
    View->Show([this, isShow = signal.IsShow, complete = signal.Complete] { OnComplete(isShow, complete); },
               signal.IsShow, duration, signal.ChangeColor);
}

void BlackScreenViewController::OnComplete(bool isShow, const std::function<void()>& complete) {
    // After a covering fade the window stays open, holding the screen dark until a clearing signal
    // comes.
    if (!isShow) {
        SignalExtensions::BackWindow(*_signalBus, EWindowLayer::Project);
    }
    if (complete) {
        complete();
    }
}

void BlackScreenWindow::AddControllers() {
    AddController<BlackScreenViewController>();
}

}  // namespace sixages::game
