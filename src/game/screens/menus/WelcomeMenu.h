#pragma once
/// The welcome window: one button that greets in the log. No scene opens it.

#include <string>

#include "engine/di/Roles.h"
#include "engine/scene/Ref.h"
#include "game/ui_framework/UiBindExtensions.h"
#include "game/ui_framework/UiController.h"
#include "game/ui_framework/UiView.h"
#include "game/ui_framework/WindowBase.h"

namespace sixages::game {

class CustomButton;

/// Template field: "welcomeButton".
class WelcomeMenuView final : public UiView {
public:
    CustomButton& WelcomeButton() const { return *welcomeButton; }
    /// Registers the type for templates as "WelcomeMenuView".
    static void RegisterType();

private:
    Ref<CustomButton> welcomeButton;
};

/// Each click of the button writes "Hello Ivro, Welcome to new world" to the log.
class WelcomeMenuViewController final : public UiController<WelcomeMenuView>, public IInitializable {
public:
    using Interfaces = BoundInterfaces<IInitializable>;
    void Initialize() override;
};

/// A full window called "WelcomeMenu", with WelcomeMenuViewController.
class WelcomeMenuWindow final : public WindowBase {
public:
    std::string Name() const override { return "WelcomeMenu"; }

protected:
    void AddControllers() override;
};

}  // namespace sixages::game
