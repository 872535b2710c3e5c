#pragma once
/// The game-complete window: a congratulation for having played through every age; nothing opens it yet.

#include <string>

#include "game/ui_framework/UiController.h"
#include "game/ui_framework/UiView.h"
#include "game/ui_framework/WindowBase.h"

namespace sixages::game {

/// A view without fields; its template holds what it shows.
class CompleteGameView final : public UiView {
public:
    /// Registers the type for templates as "CompleteGameView".
    static void RegisterType();
};

/// Shows and hides its view with its window; no behaviour of its own.
class CompleteGameViewController final : public UiController<CompleteGameView> {};

/// A full window of the Local layer called "Complete Game", with CompleteGameViewController.
class CompleteGameWindow final : public WindowBase {
public:
    std::string Name() const override { return "Complete Game"; }

protected:
    void AddControllers() override;
};

}  // namespace sixages::game
