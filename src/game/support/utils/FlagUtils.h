#pragma once
/// FlagUtils: helpers for flag enumerations, handled through their integer values.

#include <algorithm>
#include <type_traits>

#include "game/support/utils/EnumMembers.h"

namespace sixages::game {

/// Flag values are single bits of the enumeration's underlying integer.
class FlagUtils {
public:
    /// The smallest value of the enumeration.
    template <ListedEnum E>
    static constexpr E GetFirst() {
        return std::ranges::min(EnumMembers<E>::kValues, {}, [](const auto& m) { return Raw(m.first); })
            .first;
    }
    /// The largest value of the enumeration.
    template <ListedEnum E>
    static constexpr E GetLast() {
        return std::ranges::max(EnumMembers<E>::kValues, {}, [](const auto& m) { return Raw(m.first); })
            .first;
    }
    /// `e` with only its lowest set bit.
    template <class E>
    requires std::is_enum_v<E>
    static constexpr E GetRightmostFlag(E e) {
        const auto raw = Raw(e);
        return static_cast<E>(raw & (~raw + 1));
    }
    /// `flags` without the bits of `removed`.
    template <class E>
    requires std::is_enum_v<E>
    static constexpr E RemoveFlag(E flags, E removed) { return static_cast<E>(Raw(flags) & ~Raw(removed)); }
    /// The next higher bit.
    static constexpr int GetNextFlag(int flag) { return static_cast<int>(static_cast<unsigned>(flag) << 1u); }
    /// The next lower bit (sign-preserving shift).
    static constexpr int GetPreviousFlag(int flag) { return flag >> 1; }

private:
    template <class E>
    static constexpr auto Raw(E e) {
        return static_cast<std::make_unsigned_t<std::underlying_type_t<E>>>(e);
    }
};

}  // namespace sixages::game
