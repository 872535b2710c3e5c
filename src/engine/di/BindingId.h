#pragma once
/// BindingId: the optional identifier that tells apart bindings of one contract and declarations of one
/// signal.

#include <compare>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>

namespace sixages {

/// No identifier, or one value of any enum; values of different enums never match, even when equal as
/// numbers.
class BindingId {
public:
    /// No identifier.
    BindingId() = default;

    /// The identifier `value`; implicit, so an enum value can be passed wherever an identifier is asked for.
    template <class E>
    requires std::is_enum_v<E> BindingId(E value)
        : type_(typeid(E)), value_(static_cast<std::int64_t>(value)) {}

    /// Whether this is the absence of an identifier.
    bool IsNone() const { return type_ == typeid(void); }
    /// "none", or the enum's type name with the value as a number, e.g. "sixages::game::ECameraType(0)".
    std::string ToString() const;

    /// Equal when both are none or both are the same value of the same enum; the order is arbitrary but
    /// fixed.
    friend auto operator<=>(const BindingId&, const BindingId&) = default;

private:
    std::type_index type_ = typeid(void);
    std::int64_t value_ = 0;
};

}  // namespace sixages
