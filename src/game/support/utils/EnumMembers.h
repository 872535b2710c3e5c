#pragma once
/// EnumMembers: the list of an enumeration's values with their names, which C++ cannot list by itself.

#include <array>
#include <string_view>
#include <utility>

namespace sixages::game {

/// Specialise for an enumeration E to give FlagUtils and ToEnum its values:
///
///     template <> struct EnumMembers<EColor> {
///         static constexpr std::array kValues{std::pair{EColor::Red, std::string_view("Red")}, ...};
///     };
template <class E>
struct EnumMembers;

/// Whether EnumMembers<E> has been specialised.
template <class E>
concept ListedEnum = requires {
    EnumMembers<E>::kValues;
};

}  // namespace sixages::game
