#pragma once
/// The actors' animation callbacks: the enemy's disappearance at the end of its knock-out, the end of the
/// player's grab and attack layers, and the receiver of the attack clip's blow event.

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/ecs/Entity.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace sixages::game {

class PlayerView;

/// On the state that ends an enemy's knock-out: leaving it hands the enemy back to its pool through the
/// EnemyView found among the animator's parents (MoveInPool). Registered for controllers as
/// "EnemyDesapear".
class EnemyDesapear final : public StateMachineBehaviour {
public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
};

/// Lets an animation callback be told the entity it acts for; nothing in the game tells it.
class IEcsBehaviourReceiver {
public:
    virtual ~IEcsBehaviourReceiver() = default;
    /// Keeps `entity`.
    virtual void SetEntity(Entity entity) = 0;
};

/// On the states that end the player's grab and attack: entering finds the PlayerView among the animator's
/// parents; leaving sets the weight of animator layer 2 (the grab layer) to 0 and lets a gunfire player take
/// its next target (DeleteTarget). Registered for controllers as "FinishLayer".
class FinishLayer final : public StateMachineBehaviour, public IEcsBehaviourReceiver {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void SetEntity(Entity entity) override { _entity = entity; }
    /// Sets the view told on leaving.
    void SetView(PlayerView* view);

private:
    Ref<PlayerView> view;
    Entity _entity;
};

/// On the player's animated model: the attack clip's event "HitEnemy" calls HitEnemy at the blow, which
/// passes it to the player's view. Template field: "playerView".
class PlayerEventReceiverView final : public Behaviour {
public:
    /// Tells the player's view that the blow has landed; nothing when the view is gone.
    void HitEnemy();

    /// Registers the type for templates as "PlayerEventReceiverView" and its event method "HitEnemy".
    static void RegisterType();

private:
    Ref<PlayerView> playerView;
};

/// Registers EnemyDesapear and FinishLayer for animator controllers and PlayerEventReceiverView for
/// templates. Call once, after the engine's setup.
void RegisterAnimationCallbacks();

}  // namespace sixages::game
