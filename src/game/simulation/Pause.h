#pragma once
/// Pausing: the hook a view may implement, and the service the in-game menu calls.

#include <memory>

#include "engine/di/Deps.h"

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

/// Holds the World; pausing does nothing: the simulation keeps running behind the in-game menu.
class PauseService final : public IPauseService {
public:
    using Dependencies = di::Deps<World>;
    explicit PauseService(std::shared_ptr<World> world) : _world(std::move(world)) {}
    void PauseGame(bool) override {}

private:
    std::shared_ptr<World> _world;
};

}  // namespace sixages::game
