#pragma once
/// The question pop-up: a yes/no question over the current window, which back cannot dismiss until it is
/// answered.

#include <functional>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Ref.h"
#include "game/ui_framework/UiBindExtensions.h"
#include "game/ui_framework/UiController.h"
#include "game/ui_framework/UiMarkers.h"
#include "game/ui_framework/UiView.h"
#include "game/ui_framework/WindowBase.h"

namespace sixages {
class CanvasGroup;
class SignalBus;
class Text;
}  // namespace sixages

namespace sixages::game {

class CustomButton;

/// Template fields: "Title" (text), "Yes" and "No" (CustomButtons), "canvasGroup" (fades the pop-up),
/// "blockMouse" (an object that takes pointer input while the pop-up fades).
class ConsentPopUpTarget final : public UiView {
public:
    Text& Title() const { return *_title; }
    CustomButton& Yes() const { return *_yes; }
    CustomButton& No() const { return *_no; }
    CanvasGroup& Group() const { return *canvasGroup; }
    SceneObject& BlockMouse() const { return *blockMouse; }
    /// Registers the type for templates as "ConsentPopUpTarget".
    static void RegisterType();

private:
    Ref<Text> _title;
    Ref<CustomButton> _yes;
    Ref<CustomButton> _no;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> blockMouse;
};

/// Takes each SignalQuestionChoice (its title shown, its action kept); when shown it fades in over 0.2 s,
/// waits 0.3 s and selects No; Yes or No fades it out over 0.2 s, then hands the answer to the action and
/// sends the pop-up back. Back is refused from each showing until that showing has been answered.
class ConsentPopUpViewController final : public UiController<ConsentPopUpTarget>,
                                         public IInitializable,
                                         public ICheckWindowBack {
public:
    using Dependencies = di::Deps<SignalBus>;
    using Interfaces = BoundInterfaces<IInitializable>;
    explicit ConsentPopUpViewController(std::shared_ptr<SignalBus> signalBus);
    ~ConsentPopUpViewController() override;
    ConsentPopUpViewController(const ConsentPopUpViewController&) = delete;
    ConsentPopUpViewController& operator=(const ConsentPopUpViewController&) = delete;
    void Initialize() override;
    bool HasBack() const override { return _canBack; }
    /// Answers the question with `value`.
    void Confirm(bool value);

protected:
    void OnShow() override;

private:
    std::shared_ptr<SignalBus> _signalBus;
    std::function<void(bool)> _action;
    bool _canBack = false;
    bool _answering = false;
    DisposablePtr _subscription;
};

/// A pop-up of the Local layer called "ConsentPopUp", with ConsentPopUpViewController.
class ConsentWindow final : public WindowBase, public IPopUp {
public:
    std::string Name() const override { return "ConsentPopUp"; }

protected:
    void AddControllers() override;
};

}  // namespace sixages::game
