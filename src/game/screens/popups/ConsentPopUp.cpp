// Back is allowed again only until the pop-up is next shown: a later question must be answered too, which a
// flag set once and never cleared would not ensure. A second press while the answer fades out is ignored,
// so the action runs once per question. A back request the window stack refuses is taken as No.
#include "game/screens/popups/ConsentPopUp.h"

#include <utility>

#include "engine/di/SignalBus.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/simulation/signals/GameSignals.h"
#include "game/ui_framework/CustomButton.h"
#include "game/ui_framework/CustomUIComponentExtensions.h"
#include "game/ui_framework/SignalExtensions.h"

namespace sixages::game {
namespace {

// Both in seconds. The pointer stays blocked for 0.2 + 0.3 = 0.5 s after the pop-up is shown.
constexpr float kFade = 0.2f;
constexpr float kSettle = 0.3f;

Tween FadeTo(CanvasGroup& group, float alpha) {
    Ref<CanvasGroup> target(&group);
    return TweenFloat([target] { return target->Alpha(); }, [target](float a) { target->SetAlpha(a); }, alpha,
                      kFade, TweenTarget(target.Get(), [target] { return target.Get() != nullptr; }))
        .SetIgnoreTimeScale();
}

}  // namespace

void ConsentPopUpTarget::RegisterType() {
    ComponentRegistry::Main()
        .Register<ConsentPopUpTarget>("ConsentPopUpTarget")
        .Field("Title", &ConsentPopUpTarget::_title)
        .Field("Yes", &ConsentPopUpTarget::_yes)
        .Field("No", &ConsentPopUpTarget::_no)
        .Field("canvasGroup", &ConsentPopUpTarget::canvasGroup)
        .Field("blockMouse", &ConsentPopUpTarget::blockMouse);
}

ConsentPopUpViewController::ConsentPopUpViewController(std::shared_ptr<SignalBus> signalBus)
    : _signalBus(std::move(signalBus)) {}

ConsentPopUpViewController::~ConsentPopUpViewController() {
    if (_subscription) {
        _subscription->Dispose();
    }
}

void ConsentPopUpViewController::Initialize() {
    _subscription = _signalBus->Subscribe<SignalQuestionChoice>([this](const SignalQuestionChoice& question) {
        _action = question.Action;
        View->Title().SetText(question.Title);
    });
    CustomUIComponentExtensions::BindClick(View->No(), [this] { Confirm(false); });
    CustomUIComponentExtensions::BindClick(View->Yes(), [this] { Confirm(true); });
    // Escape, a gamepad's B or Android's Back answer No: the player asked to go back.
    AddTo(EventSystem::Main().Cancelled().Subscribe([this](const Unit&) {
        if (InFocus()) {
            Confirm(false);
        }
    }),
          *View);
}

void ConsentPopUpViewController::OnShow() {
    _canBack = false;
    _answering = false;
    EventSystem::Main().SetSelectedGameObject(nullptr);
    View->BlockMouse().SetActive(true);
    View->Group().SetAlpha(0.0f);
    TweenSequence()
        .Append(FadeTo(View->Group(), 1.0f))
        .AppendInterval(kSettle)
        .SetIgnoreTimeScale()
        .OnComplete([view = View] {
            if (view) {
                view->BlockMouse().SetActive(false);
                view->No().SelectAndRaise();
            }
        });
}

void ConsentPopUpViewController::Confirm(bool value) {
    if (_answering) {
        return;
    }
    _answering = true;
    EventSystem::Main().SetSelectedGameObject(nullptr);
    View->BlockMouse().SetActive(true);
    FadeTo(View->Group(), 0.0f).OnComplete([this, value] {
        // The member is emptied before the call, so the action runs at most once, and a new
        // question fired from inside it keeps its own action instead of being cleared afterwards.
        // An empty action is skipped, and the pop-up still closes.
        if (const auto action = std::exchange(_action, nullptr)) {
            action(value);
        }
        // HasBack returns this flag, so it has to be true before the back request is sent.
        _canBack = true;
        SignalExtensions::BackWindow(*_signalBus, EWindowLayer::Local);
    });
}

void ConsentWindow::AddControllers() {
    AddController<ConsentPopUpViewController>();
}

}  // namespace sixages::game
