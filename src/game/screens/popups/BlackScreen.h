#pragma once
/// The black screen: a full-screen image on the Project layer that fades the screen to a colour or clears
/// it from black, for level changes and scene changes.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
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
class SignalBus;
class UiImage;
}  // namespace sixages

namespace sixages::game {

struct SignalBlackScreen;

/// The ChangeColor of a SignalBlackScreen that keeps the image's colour: every channel zero.
inline constexpr Color kKeepColor{0.0f, 0.0f, 0.0f, 0.0f};

/// Template fields: "image" (the full-screen image) and "_defaultColor" (the colour a clearing fade leaves
/// it in; opaque black unless set).
class BlackScreenView final : public UiView {
public:
    using UiView::Show;
    /// Colours the image with `color` (unless it is kKeepColor) when `isShow`; then fades the image's alpha
    /// from 0 to 1 (`isShow`) or from 1 to 0 over `duration`; a clearing fade then gives the image the
    /// default colour back. `complete` runs when the fade ends. [Units: s] [Limit: >= 0]
    void Show(std::function<void()> complete, bool isShow, float duration, Color color);
    /// The full-screen image.
    UiImage& Image() const { return *image; }
    /// The colour a clearing fade ends in.
    Color DefaultColor() const { return _defaultColor; }

    /// Registers the type for templates as "BlackScreenView".
    static void RegisterType();

private:
    Ref<UiImage> image;
    Color _defaultColor = Color::Black();
};

/// Runs every SignalBlackScreen on its view; a clearing fade then sends the Project layer's top window (the
/// black screen) back before the signal's Complete runs. Main thread only.
class BlackScreenViewController final : public UiController<BlackScreenView>, public IInitializable {
public:
    using Dependencies = di::Deps<SignalBus>;
    using Interfaces = BoundInterfaces<IInitializable>;

    /// The fade of a signal whose Duration is 0. [Units: s]
    static constexpr float kDefaultDuration = 0.2f;

    /// Listens and sends back on `signalBus`, where SignalBlackScreen and the Project layer's window
    /// signals are declared.
    explicit BlackScreenViewController(std::shared_ptr<SignalBus> signalBus);
    /// Ends the subscription.
    ~BlackScreenViewController() override;
    BlackScreenViewController(const BlackScreenViewController&) = delete;
    BlackScreenViewController& operator=(const BlackScreenViewController&) = delete;

    /// Subscribes to SignalBlackScreen for the controller's life.
    void Initialize() override;
    /// Sends the black screen back after a clearing fade (`isShow` false), then calls `complete` if set.
    void OnComplete(bool isShow, const std::function<void()>& complete);

private:
    void OnSignal(const SignalBlackScreen& signal);

    std::shared_ptr<SignalBus> _signalBus;
    DisposablePtr _subscription;
};

/// A pop-up of the Project layer called "BlackScreen", with BlackScreenViewController.
class BlackScreenWindow final : public WindowBase, public IPopUp {
public:
    std::string Name() const override { return "BlackScreen"; }

protected:
    void AddControllers() override;
};

}  // namespace sixages::game
