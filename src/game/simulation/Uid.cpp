/*
 * Converts uids to text and back, rejecting text that does not end in a complete number.
 */
#include "game/simulation/Uid.h"

#include <charconv>
#include <stdexcept>

namespace sixages::game {

std::string Uid::ToString() const { return "Uid #" + std::to_string(_value); }

Uid Uid::Parse(std::string_view text) {
    constexpr std::size_t kPrefix = 5;  // "Uid #"
    // The clamp keeps substr from throwing on text under five characters; the empty rest then
    // fails as invalid_argument.
    const std::string_view digits = text.substr(std::min(kPrefix, text.size()));
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        throw std::out_of_range("uid out of range: " + std::string(text));
    }
    // "Uid #12x" stops at x, before the end, and is rejected.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        throw std::invalid_argument("not a uid: " + std::string(text));
    }
    return Uid(value);
}

}  // namespace sixages::game
