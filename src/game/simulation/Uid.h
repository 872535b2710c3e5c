#pragma once
/// Uid: the persistent identity of an entity, kept across saving and loading.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace sixages::game {

/// A 32-bit identity compared by value. Its text form is "Uid #<value>".
class Uid {
public:
    constexpr Uid() = default;
    constexpr explicit Uid(std::int32_t value) : _value(value) {}
    /// The uid with value -1, meaning "none".
    static constexpr Uid Empty() { return Uid(-1); }

    constexpr explicit operator std::int32_t() const { return _value; }
    constexpr bool operator==(const Uid&) const = default;

    /// "Uid #<value>".
    std::string ToString() const;
    /// Reads what ToString wrote: drops the first five characters and parses the rest as an integer.
    /// Throws std::invalid_argument or std::out_of_range when the rest is not a 32-bit integer.
    static Uid Parse(std::string_view text);

    std::int32_t _value = 0;
};

}  // namespace sixages::game

template <>
struct std::hash<sixages::game::Uid> {
    std::size_t operator()(const sixages::game::Uid& uid) const noexcept {
        return std::hash<std::int32_t>{}(uid._value);
    }
};
