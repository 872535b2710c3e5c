#pragma once
/// Game signals: records sent over the signal bus between the simulation, the HUD and the scene changes.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace sixages::game {

/// The finish pop-up completed the level.
struct SignalFinishEvolution {};

/// Joystick state for its view.
struct SignalJoystick {
    SignalJoystick() = default;
    SignalJoystick(bool isPressed, Vector2 buttonPosition, Vector2 backgroundPosition)
        : Pressed(isPressed), ButtonPosition(buttonPosition), BackgroundPosition(backgroundPosition) {}
    bool Pressed = false;
    /// Position of the stick. [Units: canvas pixels]
    Vector2 ButtonPosition;
    /// Position of the ring. [Units: canvas pixels]
    Vector2 BackgroundPosition;
};

/// An enemy was knocked out.
struct SignalKilledEnemies {
    SignalKilledEnemies() = default;
    explicit SignalKilledEnemies(std::int32_t killedCount) : KilledCount(killedCount) {}
    std::int32_t KilledCount = 0;
};

/// A resource was collected.
struct SignalCollectResource {
    SignalCollectResource() = default;
    explicit SignalCollectResource(std::int32_t amountResource) : AmountResource(amountResource) {}
    std::int32_t AmountResource = 0;
};

/// The last step of every scene change.
struct SignalGameInit {};

/// Declared; never sent.
struct SignalScoreOpen {};

/// Declared; never sent.
struct SignalMakeHudButtonsVisible {
    SignalMakeHudButtonsVisible() = default;
    explicit SignalMakeHudButtonsVisible(bool visible) : Visible(visible) {}
    bool Visible = false;
};

/// Fade the black screen in (IsShow) or out over Duration, then call Complete if set.
struct SignalBlackScreen {
    SignalBlackScreen() = default;
    SignalBlackScreen(bool isShow, std::function<void()> complete, float duration, Color changeColor)
        : IsShow(isShow), Complete(std::move(complete)), Duration(duration), ChangeColor(changeColor) {}
    bool IsShow = false;
    std::function<void()> Complete;
    /// [Units: s]
    float Duration = 0.0f;
    /// All channels zero (the default) keeps the current colour.
    Color ChangeColor{0.0f, 0.0f, 0.0f, 0.0f};
};

/// Ask the player a yes/no question; Action receives the answer.
class SignalQuestionChoice {
public:
    SignalQuestionChoice() = default;
    SignalQuestionChoice(std::string title, std::function<void(bool)> action)
        : Title(std::move(title)), Action(std::move(action)) {}
    std::string Title;
    std::function<void(bool)> Action;
};

}  // namespace sixages::game
