// A pooled pickable keeps its subscription: it sits at the parking position, far from any collector, until
// the spawner hands it out again.
#include "game/actors/CollectSystems.h"

#include "engine/physics/Collider.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/actors/ColliderLayer.h"
#include "game/simulation/components/TileComponents.h"
#include "game/simulation/signals/GameSignals.h"
#include "game/world/systems/ViewAccess.h"
#include "game/world/views/PickableView.h"
#include "game/world/views/PlayerView.h"

namespace sixages::game {

// The handler holds the entity by value and lives as long as the trigger, so it can outlast the
// entity; hence the IsAlive check on each contact.
void CollectableCollisionSubscriberSystem::Execute(Entity entity) {
    Collider& trigger = LinkedView<PickableView>(entity).Collider();
    AddTo(trigger.OnTriggerEnter().Subscribe([entity](const Ref<Collider>& other) {
        if (!IsOnLayer(other, "Collector") || !entity.IsAlive()) {
            return;
        }
        // The layer check has already ruled out a collider that is gone. With no PlayerView above
        // it the grab is skipped, yet the pickable is still collected.
        if (PlayerView* player = other->GetSceneObject().GetComponentInParent<PlayerView>(true)) {
            player->GrabAnimation();
        }
        entity.Get<CollectComponent>();
    }),
          trigger);
}

CollectSystem::CollectSystem(std::shared_ptr<SignalBus> signalBus) : _signalBus(std::move(signalBus)) {}

void CollectSystem::Execute(Entity entity) {
    LinkedView<PickableView>(entity).PlayPop();
    LinkedView(entity).GetTransform().SetParent(nullptr, true);
    _signalBus->Fire(SignalCollectResource(1));
    // Get is called only to attach the tag; by then the view is already off its tile.
    entity.Get<IsAvailable>();
}

}  // namespace sixages::game
