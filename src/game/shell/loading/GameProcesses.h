#pragma once
/// The scene-change processes that know the game: the project black screen's fades, firing a signal,
/// starting a scene's context by name.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/di/SignalBus.h"
#include "game/support/utils/Process.h"

namespace sixages::game {

/// Fades the project black screen: to black (waiting for the whole fade) or from black (completing on the
/// next frame, while the fade goes on). Fades last 1 s.
class ProjectWindowBack final : public Process {
public:
    /// Length of the fades. [Units: s]
    static constexpr float kDuration = 1.0f;

    /// With `isShow`, opens the black-screen window on the Project layer at once.
    ProjectWindowBack(std::shared_ptr<SignalBus> signalBus, bool isShow);
    /// Fires SignalBlackScreen (IsShow, a completion for the fade to black, 1 s, no colour).
    void Do(std::function<void()> complete) override;

private:
    std::shared_ptr<SignalBus> _signalBus;
    bool _isShow;
};

/// Fires a signal, then completes at once.
template <class TSignal>
class SignalFireProcess final : public Process {
public:
    SignalFireProcess(std::shared_ptr<SignalBus> signalBus, TSignal signal)
        : _signalBus(std::move(signalBus)), _signal(std::move(signal)) {}
    void Do(std::function<void()> complete) override {
        _signalBus->Fire(_signal);
        complete();
    }

private:
    std::shared_ptr<SignalBus> _signalBus;
    TSignal _signal;
};

/// Starts the first scene context of the loaded scenes whose object is called exactly `contextName`, then
/// completes; std::runtime_error "[RunContextProcess] Cannot find context with name: <name>" when there is
/// none (the change stops there).
class RunContextProcess final : public Process {
public:
    explicit RunContextProcess(std::string contextName) : _contextName(std::move(contextName)) {}
    void Do(std::function<void()> complete) override;

private:
    std::string _contextName;
};

/// Completes on the next frame; opens nothing.
class OpenLoadingWindowProcess final : public Process {
public:
    explicit OpenLoadingWindowProcess(std::shared_ptr<SignalBus> signalBus)
        : _signalBus(std::move(signalBus)) {}
    void Do(std::function<void()> complete) override;

private:
    std::shared_ptr<SignalBus> _signalBus;
};

}  // namespace sixages::game
