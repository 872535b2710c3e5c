#pragma once
/// The game's three run-phase system kinds. Only IEcsUpdateSystem is collected and driven each frame.

#include "engine/ecs/System.h"

namespace sixages::game {

/// Run once per rendered frame by EcsMainBootstrap.Tick.
class IEcsUpdateSystem : public IEcsRunSystem {};
/// Declared kind for fixed-step systems; nothing collects or drives it.
class IEcsFixedSystem : public IEcsRunSystem {};
/// Declared kind for late systems; nothing collects or drives it.
class IEcsLateSystem : public IEcsRunSystem {};

}  // namespace sixages::game
