#pragma once
/// The HUD's pause control: a button in a corner that opens the in-game menu, as Escape, Android's Back and
/// a gamepad's Start or B do during play.

#include <cstdint>
#include <memory>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Ref.h"
#include "game/ui_framework/UiBindExtensions.h"
#include "game/ui_framework/UiController.h"
#include "game/ui_framework/UiView.h"

namespace sixages {
class SignalBus;
}  // namespace sixages

namespace sixages::game {

class CustomButton;

/// Template field: "button".
class PauseButtonView final : public UiView {
public:
    CustomButton& Button() const { return *button; }
    /// Registers the type for templates as "PauseButtonView".
    static void RegisterType();

private:
    Ref<CustomButton> button;
};

/// Opens InGameMenuWindow on the Local layer on a press, or on a Cancel while the HUD has had the focus
/// since an earlier frame (a Cancel that has just closed the in-game menu does not open it again), or when
/// the game goes out of sight during play, so it is paused in the menu when the player comes back.
class PauseButtonViewController final : public UiController<PauseButtonView>,
                                        public IInitializable,
                                        public IDisposable {
public:
    using Dependencies = di::Deps<SignalBus>;
    using Interfaces = BoundInterfaces<IInitializable, IDisposable>;
    explicit PauseButtonViewController(std::shared_ptr<SignalBus> signalBus)
        : _signalBus(std::move(signalBus)) {}
    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); }
    /// Opens the in-game menu while the HUD is shown.
    void OpenMenu();

protected:
    void OnHasFocus(bool inFocus) override;

private:
    std::shared_ptr<SignalBus> _signalBus;
    CompositeDisposable _disposables;
    std::int64_t _focusFrame = 0;
};

}  // namespace sixages::game
