#pragma once
/// Component type identities: a small dense number per component type, assigned on first use.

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
}  // namespace detail

/// The id of component type T; the same in every World of the process.
template <class T>
ComponentTypeId ComponentTypeOf() {
    static const ComponentTypeId id = detail::RegisterComponentType(typeid(T).name(), std::is_empty_v<T>);
    return id;
}

/// Whether the type is a tag: a component without fields, of which no per-entity data is kept.
bool ComponentTypeIsTag(ComponentTypeId id);

/// Readable name of a registered component type, for messages.
std::string ComponentTypeName(ComponentTypeId id);

}  // namespace sixages
