#pragma once
/// Data-free marker components that record that a component was added or removed.

namespace sixages::game {

/// Marks components that announce an addition; nothing inspects it at run time.
class IEventAddComponent {};
/// Marks components that announce a removal; nothing inspects it at run time.
class IEventRemoveComponent {};

/// Component T was added to this entity.
template <class T>
struct EventAddComponent : IEventAddComponent {};
/// Component T was removed from this entity.
template <class T>
struct EventRemoveComponent : IEventRemoveComponent {};
/// Declared state-machine start marker; no system uses it.
template <class T>
struct StateMachineCallbackStart {};
/// Declared state-machine end marker; no system uses it.
template <class T>
struct StateMachineCallbackEnd {};

}  // namespace sixages::game
