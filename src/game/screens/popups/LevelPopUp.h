#pragma once
/// LevelPopUp: what the pop-ups of the level flow share: the World they change, the bus they open windows
/// on, the player's progress record, and a button wired to an action.

#include <functional>
#include <memory>

#include "engine/di/Deps.h"

namespace sixages {
class Button;
class SignalBus;
class World;
}  // namespace sixages

namespace sixages::game {

struct CommonPlayerData;
class IGameConfig;
template <class T>
class ICommonPlayerDataService;

/// A base of the start and finish pop-ups' controllers, beside their UiController; they take its
/// constructor and its Dependencies.
class LevelPopUp {
public:
    using Dependencies = di::Deps<World, SignalBus, ICommonPlayerDataService<CommonPlayerData>, IGameConfig>;

    /// Changes `world`, opens windows and fires signals on `signalBus`, keeps its record in `playerData`,
    /// reads the quests' targets from `gameConfig`.
    LevelPopUp(std::shared_ptr<World> world, std::shared_ptr<SignalBus> signalBus,
               std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> playerData,
               std::shared_ptr<IGameConfig> gameConfig);
    ~LevelPopUp();
    LevelPopUp(const LevelPopUp&) = delete;
    LevelPopUp& operator=(const LevelPopUp&) = delete;

protected:
    /// Has a click of `button` call `action`, for the life of the button's scene object, and takes the
    /// service's progress record into _commonPlayerData.
    void WireButton(Button& button, std::function<void()> action);

    std::shared_ptr<World> _world;
    std::shared_ptr<SignalBus> _signalBus;
    std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> _playerData;
    std::shared_ptr<CommonPlayerData> _commonPlayerData;
    std::shared_ptr<IGameConfig> _gameConfig;
};

}  // namespace sixages::game
