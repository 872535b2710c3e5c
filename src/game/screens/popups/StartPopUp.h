#pragma once
/// The start pop-up: names the level's resource with its icon and starts play when the player presses OK.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Roles.h"
#include "engine/scene/Ref.h"
#include "game/screens/LevelIconView.h"
#include "game/screens/popups/LevelPopUp.h"
#include "game/support/audio/UiSound.h"
#include "game/ui_framework/UiBindExtensions.h"
#include "game/ui_framework/UiController.h"
#include "game/ui_framework/WindowBase.h"

namespace sixages {
class Button;
class Text;
}  // namespace sixages

namespace sixages::game {

/// Template fields: "okButton", "resourceText", "ageName", "ageNumber", "collectText", "killText",
/// "ageNames" (the ages' short names, by level) and the level's resource icon (see LevelIconView).
class StartPopUpView final : public LevelIconView {
public:
    /// The button that starts play.
    Button& OkButton() const { return *okButton; }
    /// The text that names the level's resource.
    Text& ResourceText() const { return *resourceText; }
    /// The text that names the age.
    Text& AgeName() const { return *ageName; }
    /// The text that says which age of the six it is.
    Text& AgeNumber() const { return *ageNumber; }
    /// The text of the resource target.
    Text& CollectText() const { return *collectText; }
    /// The text of the knock-out target.
    Text& KillText() const { return *killText; }
    /// The short name of the age at `level`; std::out_of_range when the template names none there.
    const std::string& AgeNameOf(int level) const { return ageNames.at(static_cast<std::size_t>(level)); }

    /// Registers the type for templates as "StartPopUpView".
    static void RegisterType();

private:
    Ref<Button> okButton;
    Ref<Text> resourceText;
    Ref<Text> ageName;
    Ref<Text> ageNumber;
    Ref<Text> collectText;
    Ref<Text> killText;
    std::vector<std::string> ageNames;
};

/// Shows the resource of the record's current level; OK starts play and opens the HUD, with a click.
/// Main thread only.
class StartPopUpViewController final : public UiController<StartPopUpView>,
                                       public IInitializable,
                                       public IKvUiSoundPlayable,
                                       private LevelPopUp {
public:
    using LevelPopUp::Dependencies;
    using Interfaces = BoundInterfaces<IInitializable, IKvUiSoundPlayable>;

    /// The resource each level asks for, by level.
    static constexpr std::array<const char*, 6> pickables{"Meat", "Copper",  "Gold",
                                                          "Gold", "Grenade", "Ammunition"};

    /// Takes LevelPopUp's services: the World to start, the bus to open the HUD on, the progress record and
    /// the quests' targets.
    using LevelPopUp::LevelPopUp;

    /// Has OK call PressOk, for the life of the button's scene object, and keeps the progress record.
    void Initialize() override;
    /// Starts play (an event entity with NewStageComponent Play, and the stage set to Play at once),
    /// stores FirstStart as false if it was true, and opens GameHudWindow on the Local layer. Does nothing
    /// while the World has no linked player yet (the level is still being built).
    void PressOk();
    /// OK clicks.
    std::vector<UiSoundField> UiSoundFields() const override;

protected:
    /// Names the current level's age ("Age N of 6"), its resource and both targets ("Collect 10",
    /// "Knock out 5"), shows its icon and selects OK.
    void OnShow() override;
};

/// A full window of the Local layer called "StartPopUp", with StartPopUpViewController.
class StartPopUpWindow final : public WindowBase {
public:
    std::string Name() const override { return "StartPopUp"; }

protected:
    void AddControllers() override;
};

}  // namespace sixages::game
