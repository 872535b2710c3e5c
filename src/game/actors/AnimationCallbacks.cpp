// The state callbacks look their view up among the animator's parents rather than keeping it from the
// template: one controller serves every copy of an enemy or player, and each animator makes its own
// behaviour instances.
#include "game/actors/AnimationCallbacks.h"

#include "engine/anim/AnimationEventRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/world/views/EnemyView.h"
#include "game/world/views/PlayerView.h"

namespace sixages::game {
namespace {

constexpr int kGrabLayer = 2;

template <class View>
View* ViewAbove(const Animator& animator) {
    return animator.GetSceneObject().GetComponentInParent<View>(true);
}

}  // namespace

void EnemyDesapear::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    if (EnemyView* view = ViewAbove<EnemyView>(animator)) {
        view->MoveInPool();
    }
}

void FinishLayer::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    SetView(ViewAbove<PlayerView>(animator));
}

void FinishLayer::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    if (kGrabLayer < animator.LayerCount()) {
        animator.SetLayerWeight(kGrabLayer, 0.0f);
    }
    if (PlayerView* player = view.Get()) {
        player->DeleteTarget();
    }
}

void FinishLayer::SetView(PlayerView* player) {
    view = Ref<PlayerView>(player);
}

void PlayerEventReceiverView::HitEnemy() {
    if (PlayerView* player = playerView.Get()) {
        player->HitEnemy();
    }
}

void PlayerEventReceiverView::RegisterType() {
    ComponentRegistry::Main()
        .Register<PlayerEventReceiverView>("PlayerEventReceiverView")
        .Field("playerView", &PlayerEventReceiverView::playerView);
    AnimationEventRegistry::Register("HitEnemy", &PlayerEventReceiverView::HitEnemy);
}

void RegisterAnimationCallbacks() {
    StateMachineBehaviourRegistry::Register<EnemyDesapear>("EnemyDesapear");
    StateMachineBehaviourRegistry::Register<FinishLayer>("FinishLayer");
    PlayerEventReceiverView::RegisterType();
}

}  // namespace sixages::game
