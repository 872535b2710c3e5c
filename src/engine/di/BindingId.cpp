/*
 * Renders an identifier as text for error messages about bindings and signals.
 */
#include "engine/di/BindingId.h"

#include "engine/core/TypeName.h"

namespace sixages {

std::string BindingId::ToString() const {
    return IsNone() ? "none" : TypeName(type_) + "(" + std::to_string(value_) + ")";
}

}  // namespace sixages
