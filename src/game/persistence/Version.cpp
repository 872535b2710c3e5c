/*
 * Turns dotted version text into three numbers and back, and orders versions by comparing those
 * numbers from left to right. Parsing is strict within each of the first three parts and ignores
 * what follows the third.
 */
#include "game/persistence/Version.h"

#include <charconv>
#include <stdexcept>
#include <tuple>

namespace sixages::game {
namespace {

// The whole part has to be consumed: "12" passes, while "", "12a", " 1" and "+1" fail, as does a
// number too large for 32 bits. A leading minus is accepted.
bool ParsePart(std::string_view text, std::int32_t& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

Version Version::FromString(std::string_view version) {
    Version parsed;
    std::int32_t* parts[] = {&parsed.major, &parsed.minor, &parsed.patch};
    std::string_view rest = version;
    // Each pass parses the text up to the next dot. "1.2" sets major to 1 and minor to 2, then
    // finds no dot and stops with patch still 0; "1." fails, because an empty second part is left
    // after the dot.
    for (std::int32_t* part : parts) {
        const std::size_t dot = rest.find('.');
        if (!ParsePart(rest.substr(0, dot), *part)) {
            throw std::invalid_argument("version " + std::string(version) + " has wrong format");
        }
        if (dot == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(dot + 1);
    }
    return parsed;
}

std::string Version::ToString() const {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

bool Version::IsGreaterThanOrEqual(const Version& other) const {
    return std::tie(major, minor) >= std::tie(other.major, other.minor);
}

int Version::CompareTo(const Version& other) const {
    // Tuples compare by the first differing element, so 1.10.0 against 1.9.5 is decided by 10 > 9
    // and gives 1; as text the order would be the reverse.
    const auto mine = std::tie(major, minor, patch);
    const auto theirs = std::tie(other.major, other.minor, other.patch);
    return mine == theirs ? 0 : (mine > theirs ? 1 : -1);
}

}  // namespace sixages::game
