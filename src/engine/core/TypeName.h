#pragma once
/// Readable C++ type names for error messages.

#include <string>
#include <typeindex>

namespace sixages {

/// The demangled form of a compiler type name, e.g. "sixages::SignalBus"; the raw name if demangling fails.
std::string DemangleTypeName(const char* mangledName);

/// The demangled name of `type`.
inline std::string TypeName(std::type_index type) { return DemangleTypeName(type.name()); }

}  // namespace sixages
