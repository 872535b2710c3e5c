/*
 * Binds one World, the systems that work on it and the bootstrap that runs them, each as a single
 * instance. A system is bound under its own type and under its role: init, update or both. The
 * sequence of the lines is behaviour, not style: moving one changes which systems have already run
 * when its turn comes.
 */
#include "game/shell/EcsInstaller.h"

#include "engine/di/Container.h"
#include "engine/ecs/World.h"
#include "game/actors/CollectSystems.h"
#include "game/actors/CombatSystems.h"
#include "game/actors/EnemySystems.h"
#include "game/actors/PlayerMovingSystems.h"
#include "game/actors/RemapPointerSystem.h"
#include "game/simulation/EcsMainBootstrap.h"
#include "game/simulation/Pause.h"
#include "game/simulation/SpawnService.h"
#include "game/simulation/save/SaveGameSystem.h"
#include "game/simulation/systems/EntitySystems.h"
#include "game/simulation/systems/GameInitializeSystem.h"
#include "game/simulation/systems/GameTimerSystem.h"
#include "game/simulation/systems/StageSystems.h"
#include "game/world/config/CommonParamsBase.h"
#include "game/world/config/FabricBase.h"
#include "game/world/config/FxBase.h"
#include "game/world/config/GameConfig.h"
#include "game/world/config/PrefabsBase.h"
#include "game/world/systems/EnvironmentPartSystems.h"
#include "game/world/systems/EvolutionInitializeSystem.h"
#include "game/world/systems/EvolutionSystems.h"
#include "game/world/systems/SpawnEnvironmentSystem.h"
#include "game/world/systems/TileSystems.h"

namespace sixages::game {
namespace {

// For systems with the update role alone; one that also takes part in init needs its own binding
// with both interfaces, as GameTimerSystem has.
template <class System>
void BindUpdateSystem(Container& container) {
    container.BindInterfacesAndSelf<System, IEcsUpdateSystem>().AsSingle();
}

}  // namespace

void EcsInstaller::InstallBindings(Container& container) {
    container.BindInterfacesAndSelf<World>().AsSingle().NonLazy();
    // The bootstrap's init list is [GameInitializeSystem, GameTimerSystem]; its update list is every
    // update system below in this order, GameTimerSystem included.
    BindUpdateSystem<IsAvailableSetViewSystem>(container);
    // Has the init role only, so it takes no turn in the updates although it stands between two
    // update systems.
    container.BindInterfacesAndSelf<GameInitializeSystem, IEcsInitSystem>().AsSingle();
    BindUpdateSystem<InstantiateSystem>(container);
    // One instance serves both roles, so state set at init is there at update. This line makes it
    // second in the init list and third in the update list.
    container.BindInterfacesAndSelf<GameTimerSystem, IEcsInitSystem, IEcsUpdateSystem>().AsSingle();
    BindUpdateSystem<GamePauseSystem>(container);
    BindUpdateSystem<SaveGameSystem>(container);
    BindUpdateSystem<MoveAvailableSystem>(container);
    BindUpdateSystem<StartPlaySystem>(container);
    BindUpdateSystem<CollectableCollisionSubscriberSystem>(container);
    BindUpdateSystem<PlayerClassInstantiateSystem>(container);
    BindUpdateSystem<PlayerCollisionSubscriberSystem>(container);
    // Stands ahead of the two moving systems, so whatever it writes can be read by them in the
    // same update.
    BindUpdateSystem<RemapPointerSystem>(container);
    BindUpdateSystem<PlayerMovingSystem>(container);
    BindUpdateSystem<PlayerMovingStopSystem>(container);
    BindUpdateSystem<CollectSystem>(container);
    BindUpdateSystem<MoveNewEnvironmentPartSystem>(container);
    BindUpdateSystem<RotateNewEnvironmentPartSystem>(container);
    BindUpdateSystem<MoveTileSystem>(container);
    BindUpdateSystem<RemoveTileSystem>(container);
    // Comes after tiles are moved and removed and before the enemy systems, which therefore run
    // after the bake in the same update.
    BindUpdateSystem<BakeNavMeshSystem>(container);
    BindUpdateSystem<EnemyBrainSystem>(container);
    BindUpdateSystem<EnemyMoveSystem>(container);
    BindUpdateSystem<EnemyTriggerSubscriberSystem>(container);
    BindUpdateSystem<CombatDetectionSystem>(container);
    BindUpdateSystem<EnemyDefendSystem>(container);
    BindUpdateSystem<PlayerTargetingSystem>(container);
    BindUpdateSystem<PlayerAttackingSystem>(container);
    BindUpdateSystem<PlayerAttackSystem>(container);
    BindUpdateSystem<PlayerHitSystem>(container);
    BindUpdateSystem<PlayerCameraSystem>(container);
    // From here to the spawning, anything added meets the tile systems above only in the next
    // update.
    BindUpdateSystem<FindNewTilesSystem>(container);
    BindUpdateSystem<FindNewTilePartsSystem>(container);
    BindUpdateSystem<TileCollisionSubscriberSystem>(container);
    BindUpdateSystem<SpawnEnvironmentSystem>(container);
    BindUpdateSystem<DestroyPreviousEnvironmentSystem>(container);
    BindUpdateSystem<EvolutionInitializeSystem>(container);
    BindUpdateSystem<ChangeGameStateSystem>(container);
    BindUpdateSystem<GameStageSystem>(container);
    // Stays last: a system bound below it would miss whatever it clears.
    BindUpdateSystem<CleanUpSystem>(container);
    // Bound by its interfaces without its own type, so it is reached through these three roles.
    container.BindInterfaces<EcsMainBootstrap, IInitializable, ITickable, IDisposable>().AsSingle();
}

}  // namespace sixages::game
