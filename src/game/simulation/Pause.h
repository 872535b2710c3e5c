#pragma once
/// Pausing: the hook a view may implement, and the service the in-game menu calls.

#include <memory>

#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"

namespace sixages {
class World;
}

namespace sixages::game {

/// A view that can pause; no view of the game implements it.
class IPause {
public:
    virtual ~IPause() = default;
    virtual void Pause() = 0;
    virtual void UnPause() = 0;
};

/// Asked to pause or resume the game.
class IPauseService {
public:
    virtual ~IPauseService() = default;
    /// True when the in-game menu is shown, false when play continues.
    virtual void PauseGame(bool value) = 0;
};

/// Pauses the game scene by standing the engine's time still (time scale 0): every system, physics,
/// animation, navigation agents, particles and the clock see a zero frame time, while the frame loop, the
/// UI, the tweens that ignore the time scale and the sounds run on. Resuming, and the scene's teardown,
/// give back the time scale found when pausing. Main thread only.
class PauseService final : public IPauseService, public IDisposable {
public:
    using Dependencies = di::Deps<World>;
    explicit PauseService(std::shared_ptr<World> world) : _world(std::move(world)) {}
    /// True stops the game's time (from the next frame on), false lets it run again; repeats change nothing.
    void PauseGame(bool value) override;
    /// Lets the game's time run again if it stands.
    void Dispose() override { PauseGame(false); }
    /// True while the game's time stands.
    bool IsPaused() const { return _paused; }

private:
    std::shared_ptr<World> _world;
    float _resumeScale = 1.0f;
    bool _paused = false;
};

}  // namespace sixages::game
