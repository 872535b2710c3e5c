#pragma once
/// The splash screen: the game's title over a picture of the first age, shown while the menu loads.

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "game/ui_framework/UiBindExtensions.h"
#include "game/ui_framework/UiController.h"
#include "game/ui_framework/UiView.h"
#include "game/ui_framework/WindowBase.h"

namespace sixages::game {

class ISceneLoadingManager;

/// No fields: the template draws everything.
class SplashScreenView final : public UiView {
public:
    /// Registers the type for templates as "SplashScreenView".
    static void RegisterType();
};

/// Asks for the menu scene as soon as it initialises; the splash stays up while that scene loads.
class SplashScreenViewController final : public UiController<SplashScreenView>, public IInitializable {
public:
    using Dependencies = di::Deps<ISceneLoadingManager>;
    using Interfaces = BoundInterfaces<IInitializable>;
    explicit SplashScreenViewController(std::shared_ptr<ISceneLoadingManager> sceneLoadingManager);
    /// Loads "MainMenu".
    void Initialize() override;

private:
    std::shared_ptr<ISceneLoadingManager> _sceneLoadingManager;
};

/// A full window of the Local layer called "SplashScreen", with SplashScreenViewController.
class SplashScreenWindow final : public WindowBase {
public:
    std::string Name() const override { return "SplashScreen"; }

protected:
    void AddControllers() override;
};

}  // namespace sixages::game
