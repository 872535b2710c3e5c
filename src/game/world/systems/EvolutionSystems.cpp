// The camera hangs on the player, so the teardown unhangs it first: destroying the player's object would
// take the camera with it. A view that is already gone (its object went with a parent) has nothing left to
// destroy, and its entity still goes.
// The intro's tweens are keyed by the camera's transform and stop, without their completion, once that
// object is gone; the completion is what gives the camera entity its placement components back.
#include "game/world/systems/EvolutionSystems.h"

#include <utility>

#include "engine/core/FrameProfile.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/simulation/components/PlacementComponents.h"
#include "game/simulation/components/SceneRefComponents.h"
#include "game/world/config/FabricBase.h"
#include "game/world/config/GameConfig.h"
#include "game/world/systems/ViewAccess.h"
#include "game/world/views/CameraView.h"
#include "game/world/views/PlayerView.h"

namespace sixages::game {
namespace {

constexpr float kIntroDelay = 0.25f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kMoveSeconds = 1.0f;
constexpr float kZoomSeconds = 1.0f;
constexpr float kZoomFrom = 60.0f;
constexpr float kZoomTo = 70.0f;

void DestroyLinked(Entity entity) {
    if (ILinkable* view = entity.Get<LinkComponent>().View.Get()) {
        view->Destroy();
    }
    entity.Destroy();
}

void DestroyAll(Filter& filter) {
    for (Entity entity : filter.Each()) {
        DestroyLinked(entity);
    }
}

TweenTarget TargetOf(Transform& transform) {
    return TweenTarget(&transform, [alive = Ref<Transform>(transform)] { return alive.Get() != nullptr; });
}

Tween TurnTo(Transform& transform, Vector3 eulerDegrees, float seconds) {
    const Ref<Transform> t(transform);
    return TweenRotation([t] { return t->Rotation(); }, [t](Quaternion q) { t->SetRotation(q); },
                         Quaternion::Euler(eulerDegrees), seconds, TargetOf(transform));
}

Tween MoveTo(Transform& transform, Vector3 position, float seconds) {
    const Ref<Transform> t(transform);
    return TweenVector3([t] { return t->Position(); }, [t](Vector3 p) { t->SetPosition(p); }, position,
                        seconds, TargetOf(transform));
}

// Where the player stands as the intro starts: the origin in a new level, the saved place in a restored one.
Vector3 IntroAnchor(const Transform& camera) {
    const Transform* player = camera.Parent();
    return player != nullptr ? player->Position() : Vector3::Zero();
}

// Starts from kZoomFrom whatever the lens shows, so a replayed intro zooms the same way.
Tween Zoom(Camera& lens, Transform& transform) {
    const Ref<Camera> camera(lens);
    return TweenFloat([] { return kZoomFrom; }, [camera](float degrees) { camera->SetFieldOfView(degrees); },
                      kZoomTo, kZoomSeconds, TargetOf(transform));
}

}  // namespace

void DestroyPreviousEnvironmentSystem::Execute(Entity) {
    const ProfileScope scope("level teardown");
    LinkedView(FirstEntity(*_camera, "CameraComponent")).GetTransform().SetParent(nullptr, true);
    DestroyLinked(FirstEntity(*_environment, "EnvironmentComponent"));
    DestroyLinked(FirstEntity(*_player, "PlayerComponent"));
    DestroyAll(*_tiles);
    DestroyAll(*_enemies);
    DestroyAll(*_pickable);
}

PlayerClassInstantiateSystem::PlayerClassInstantiateSystem(
    std::shared_ptr<IFabricPrefabsBase> fabricPrefabsBase)
    : _fabricPrefabsBase(std::move(fabricPrefabsBase)) {}

void PlayerClassInstantiateSystem::Execute(Entity entity) {
    const int level = FirstEntity(*_level, "EvolutionLevelComponent").Get<EvolutionLevelComponent>().Level;
    entity.Get<PlayerClassComponent>().PlayerClass = _fabricPrefabsBase->GetPlayerClass(level);
}

PlayerCameraSystem::PlayerCameraSystem(std::shared_ptr<IGameConfig> gameConfig)
    : _gameConfig(std::move(gameConfig)) {}

void PlayerCameraSystem::Execute(Entity entity) {
    Transform& camera = LinkedView(entity).GetTransform();
    camera.SetParent(&LinkedView(FirstEntity(*_player, "PlayerComponent")).GetTransform(), true);
    camera.SetLocalPosition(_gameConfig->GetPlayerConfig().cameraStartPosition);
}

StartPlaySystem::StartPlaySystem(std::shared_ptr<IGameConfig> gameConfig)
    : _gameConfig(std::move(gameConfig)) {}

void StartPlaySystem::Execute(Entity entity) {
    if (entity.Get<ChangeStageComponent>().Value != EGameStage::Play) {
        return;
    }
    SetPlayer();
    MoveCamera(kIntroDelay, [this] { OnCompleteAction(); });
}

void StartPlaySystem::SetPlayer() {
    LinkedView<PlayerView>(FirstEntity(*_player, "PlayerComponent")).RunAnimation(false);
}

void StartPlaySystem::MoveCamera(float invokeDelay, std::function<void()> onComplete) {
    const Entity camera = FirstEntity(*_camera, "CameraComponent");
    camera.Del<PositionComponent>();
    camera.Del<RotationComponent>();
    const CameraView& view = LinkedView<CameraView>(camera);
    Transform& transform = view.GetTransform();
    const PlayerConfig& config = _gameConfig->GetPlayerConfig();
    const Ref<Transform> placed(transform);
    TweenSequence(TargetOf(transform))
        .AppendInterval(invokeDelay)
        .Append(TurnTo(transform, config.cameraStartRotation, kTurnSeconds))
        .Join(MoveTo(transform, IntroAnchor(transform) + config.cameraStartPosition, kMoveSeconds))
        .Join(Zoom(view.Camera(), transform))
        .OnComplete([camera, placed, onComplete = std::move(onComplete)] {
            camera.Get<PositionComponent>().Value = placed->Position();
            camera.Get<RotationComponent>().Value = placed->Rotation();
            onComplete();
        });
}

void StartPlaySystem::OnCompleteAction() {
    LinkedView(FirstEntity(*_camera, "CameraComponent"))
        .GetTransform()
        .SetLocalPosition(_gameConfig->GetPlayerConfig().cameraStartPosition);
}

}  // namespace sixages::game
