#pragma once
/// Component type identities: a small dense number per component type, assigned on first use.

#include <atomic>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace sixages {

/// Dense id of a component type within this process. [Limit: < 65535 types]
using ComponentTypeId = std::uint16_t;
/// An id no component type gets (registration stops below it).
inline constexpr ComponentTypeId kNoComponentType = 0xFFFF;

namespace detail {
/// Hands out the next free component type id; the name is kept for diagnostics.
ComponentTypeId RegisterComponentType(const char* mangledName, bool isTag);

/// T's id once assigned, kNoComponentType before. Constant-initialised, so it can be read at any time.
template <class T>
inline std::atomic<ComponentTypeId> componentTypeId{kNoComponentType};

/// T's id, or kNoComponentType while it has not been assigned.
template <class T>
inline ComponentTypeId AssignedComponentType() {
    return componentTypeId<T>.load(std::memory_order_relaxed);
}

/// Assigns T's id on its first use (once, also when threads race) and publishes it.
template <class T>
[[gnu::cold, gnu::noinline]] ComponentTypeId AssignComponentType() {
    static const ComponentTypeId id = RegisterComponentType(typeid(T).name(), std::is_empty_v<T>);
    componentTypeId<T>.store(id, std::memory_order_relaxed);
    return id;
}
}  // namespace detail

/// The id of component type T; the same in every World of the process. A single load once assigned.
template <class T>
inline ComponentTypeId ComponentTypeOf() {
    const ComponentTypeId id = detail::AssignedComponentType<T>();
    return id != kNoComponentType ? id : detail::AssignComponentType<T>();
}

/// Whether the type is a tag: a component without fields, of which no per-entity data is kept.
bool ComponentTypeIsTag(ComponentTypeId id);

/// Readable name of a registered component type, for messages.
std::string ComponentTypeName(ComponentTypeId id);

}  // namespace sixages
