#pragma once
/// Registers the views of the menu screens for object templates.

namespace sixages::game {

/// "SplashScreenView", "MainMenuView", "WelcomeMenuView", "Switcher" and "LoadingProgressView". Call once,
/// after the UI framework's types are registered.
void RegisterMenuViews();

}  // namespace sixages::game
