/*
 * Holds the services that the level pop-ups' controllers share and connects their buttons to
 * actions, picking up the player's progress record along the way.
 */
#include "game/screens/popups/LevelPopUp.h"

#include "game/world/config/GameConfig.h"

#include "engine/di/SignalBus.h"
#include "engine/ecs/World.h"
#include "engine/scene/AddTo.h"
#include "engine/ui/Button.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"

namespace sixages::game {

LevelPopUp::LevelPopUp(std::shared_ptr<World> world, std::shared_ptr<SignalBus> signalBus,
                       std::shared_ptr<ICommonPlayerDataService<CommonPlayerData>> playerData,
                       std::shared_ptr<IGameConfig> gameConfig)
    : _world(std::move(world)),
      _signalBus(std::move(signalBus)),
      _playerData(std::move(playerData)),
      _gameConfig(std::move(gameConfig)) {}

LevelPopUp::~LevelPopUp() = default;

void LevelPopUp::WireButton(Button& button, std::function<void()> action) {
    AddTo(button.OnClick().Subscribe([action = std::move(action)](const Unit&) { action(); }), button);
    // `_commonPlayerData` is null until the first button is wired, so a derived controller must
    // call WireButton before it reads the record through this field.
    _commonPlayerData = _playerData->GetData();
}

}  // namespace sixages::game
