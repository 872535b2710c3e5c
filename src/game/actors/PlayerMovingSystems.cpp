// The player is looked up at each visit rather than kept: level construction replaces it at every
// evolution, and until its view is instantiated there is nothing to move.
#include "game/actors/PlayerMovingSystems.h"

#include "engine/core/Time.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/simulation/EcsExtensions.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/world/config/GameConfig.h"
#include "game/world/systems/ViewAccess.h"
#include "game/world/views/PlayerView.h"

namespace sixages::game {
namespace {

// Inputs shorter than this are no direction at all. [Units: squared screen pixels]
constexpr float kMinInputSqr = 1e-10f;

// The view of the first linked player; null when there is none yet.
PlayerView* FirstPlayer(Filter& players) {
    return players.IsEmpty() ? nullptr : &LinkedView<PlayerView>(players.GetEntity(0));
}

}  // namespace

PlayerMovingSystem::PlayerMovingSystem(std::shared_ptr<IGameConfig> gameConfig)
    : _gameConfig(std::move(gameConfig)) {}

void PlayerMovingSystem::Execute(Entity entity) {
    PlayerView* player = FirstPlayer(*_players);
    if (player == nullptr) {
        return;
    }
    const Vector2 input = entity.Get<RemapPointComponent>().Input;
    if (input.SqrMagnitude() >= kMinInputSqr) {
        lastPosition = input;
    }
    player->RunAnimation(true);
    if (EcsExtensions::GetGameStage(*_world).Get<GameStageComponent>().Value == EGameStage::Stop) {
        lastPosition = Vector2::Zero();
        player->RunAnimation(false);
        return;
    }
    const Vector3 direction = Vector3{lastPosition.x, 0.0f, lastPosition.y}.Normalized();
    Transform& root = player->GetTransform();
    const float speed = _gameConfig->GetPlayerConfig().movingSpeed;
    root.SetPosition(root.Position() + direction * speed * Time::DeltaTime());
    player->MeshTransform().LookAt(root.Position() + direction);
}

void PlayerMovingStopSystem::Execute(Entity) {
    if (PlayerView* player = FirstPlayer(*_players)) {
        player->RunAnimation(false);
    }
}

}  // namespace sixages::game
