#pragma once
/// The installers and initializers of the splash, menu and loading scenes.

#include <memory>

#include "engine/di/Deps.h"
#include "engine/di/Installer.h"
#include "engine/di/Roles.h"

namespace sixages {
class SignalBus;
}  // namespace sixages

namespace sixages::game {

class IAudioBase;
class IKvAudio;

/// Opens SplashScreenWindow on the Local layer.
class SplashInitializer final : public IInitializable {
public:
    using Dependencies = di::Deps<SignalBus>;
    explicit SplashInitializer(std::shared_ptr<SignalBus> signalBus) : _signalBus(std::move(signalBus)) {}
    void Initialize() override;

private:
    std::shared_ptr<SignalBus> _signalBus;
};

/// Opens MainMenuWindow on the Local layer, then records the analytics event "START_GAME". It holds the
/// audio service and the audio base for the menu's sounds; opening the menu plays nothing.
class MenuInitializer final : public IInitializable {
public:
    using Dependencies = di::Deps<SignalBus, IKvAudio, IAudioBase>;
    MenuInitializer(std::shared_ptr<SignalBus> signalBus, std::shared_ptr<IKvAudio> kvAudio,
                    std::shared_ptr<IAudioBase> audioBase)
        : _signalBus(std::move(signalBus)), _kvAudio(std::move(kvAudio)), _audioBase(std::move(audioBase)) {}
    void Initialize() override;

private:
    std::shared_ptr<SignalBus> _signalBus;
    std::shared_ptr<IKvAudio> _kvAudio;
    std::shared_ptr<IAudioBase> _audioBase;
};

/// SplashScreenWindow and SplashInitializer, each as itself and its interfaces, single.
class SplashInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

/// The splash canvas "ui/SplashCanvas" into the active scene, and under it, inactive, the view
/// "ui/SplashScreen" with SplashScreenViewController.
class SplashUiPrefabInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

/// MenuInitializer, then MainMenuWindow and ConsentWindow, each as itself and its interfaces, single; then
/// the click sounds of the menu's sound-playable objects (BindSceneUiSounds).
class MenuInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

/// The menu canvas "ui/MenuCanvas" into the active scene, its camera at depth 0 and an AudioListener on the
/// canvas object, bound as the canvas (eager), and under it,
/// inactive, the question pop-up "ui/ConsentPopUp" with ConsentPopUpViewController and the view
/// "ui/MainMenu" with MainMenuViewController.
class MenuUiPrefabInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

/// The loading scene: its canvas "ui/LoadingCanvas" with the progress bar "ui/LoadingProgress", injected so
/// the bar follows the scene change.
class LoadingInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

/// Registers the installers above by their class names for the scene files.
void RegisterSceneInstallers();

}  // namespace sixages::game
