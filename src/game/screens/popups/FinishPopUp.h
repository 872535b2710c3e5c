#pragma once
/// The finish pop-up: shown when a level's quest is met; it advances to the next level on its own after a
/// fade, or at once when its button is pressed.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/di/Roles.h"
#include "engine/scene/Ref.h"
#include "game/screens/popups/LevelPopUp.h"
#include "game/support/audio/UiSound.h"
#include "game/ui_framework/UiBindExtensions.h"
#include "game/ui_framework/UiController.h"
#include "game/ui_framework/UiView.h"
#include "game/ui_framework/WindowBase.h"

namespace sixages {
class Button;
class Text;
}  // namespace sixages

namespace sixages::game {

/// Template field: "button", which advances at once.
class FinishPopUpView final : public UiView {
public:
    /// The button that advances at once.
    Button& GetButton() const { return *button; }
    /// The line of what was collected ("Collected 10 Meat").
    Text& CollectedText() const { return *collectedText; }
    /// The line of the knock-outs ("Knocked out 5").
    Text& KnockedOutText() const { return *knockedOutText; }
    /// The line of the time the level took ("Time 2:05").
    Text& TimeText() const { return *timeText; }

    /// Registers the type for templates as "FinishPopUpView".
    static void RegisterType();

private:
    Ref<Button> button;
    Ref<Text> collectedText;
    Ref<Text> knockedOutText;
    Ref<Text> timeText;
};

/// Each show tells what the level took (its two targets, met, and the game time from the HUD's first
/// opening after the level's start pop-up), opens the black screen on the Project layer and fades it out
/// over 1.5 s from black; when the fade ends, OnCompleteButtonClick runs without a press. It advances once
/// per showing: a press during the fade advances, and the fade's end then does nothing. The button clicks.
/// Main thread only.
class FinishPopUpViewController final : public UiController<FinishPopUpView>,
                                        public IInitializable,
                                        public IKvUiSoundPlayable,
                                        private LevelPopUp {
public:
    using LevelPopUp::Dependencies;
    using Interfaces = BoundInterfaces<IInitializable, IKvUiSoundPlayable>;

    /// Seconds the black screen takes to clear after the pop-up is shown. [Units: s]
    static constexpr float kAdvanceSeconds = 1.5f;
    /// Seconds of the clearing fade that covers the change of level. [Units: s]
    static constexpr float kChangeFadeSeconds = 0.2f;
    /// Number of levels; the one after the last is the first again.
    static constexpr std::int32_t kLevelCount = 6;

    /// Takes LevelPopUp's services: the World to evolve, the bus to open windows and fire signals on, the
    /// progress record to advance.
    using LevelPopUp::LevelPopUp;

    /// Has the button call OnCompleteButtonClick, for the life of its scene object, and keeps the progress
    /// record.
    void Initialize() override;
    /// Once per showing (later calls do nothing until the next show): fades from black over 0.2 s; raises
    /// CurrentLevel by 1 and stores it (0 again, stored, after the last level); creates the entity that tears
    /// the level down and builds the next; opens StartPopUpWindow on the Local layer; fires
    /// SignalFinishEvolution.
    void OnCompleteButtonClick();
    /// The button clicks.
    std::vector<UiSoundField> UiSoundFields() const override;

protected:
    /// Opens the black screen and starts the 1.5 s fade that ends in OnCompleteButtonClick.
    void OnShow() override;

private:
    void FadeFromBlack(std::function<void()> complete, float duration);
    void ShowWhatWasDone();

    bool _advanced = false;
    std::optional<double> _playStart;  // game time when the HUD first opened on this level
};

/// A full window of the Local layer called "FinishPopUp", with FinishPopUpViewController.
class FinishPopUpWindow final : public WindowBase {
public:
    std::string Name() const override { return "FinishPopUp"; }

protected:
    void AddControllers() override;
};

}  // namespace sixages::game
