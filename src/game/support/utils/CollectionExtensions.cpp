// Base64 is written here rather than taken from a library: none of the project's libraries exposes one,
// and the alphabet and padding fit in a few lines.
#include "game/support/utils/CollectionExtensions.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include "game/support/utils/UnicodeCase.h"

namespace sixages::game {
namespace {

// Converts bytes to Base64 text and back, and leaves case folding and lower-casing to UnicodeCase.
// Both Base64 directions share this alphabet, where a character's index is its six-bit value: the
// encoder indexes it and the decoder searches it. Each direction packs a 24-bit group, three bytes
// against four characters, and keeps no state between calls.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c, std::size_t at) {
    const auto found = kAlphabet.find(c);
    if (found == std::string_view::npos)
        throw std::invalid_argument("Base64Decode: character " + std::to_string(at) + " is not Base64");
    return static_cast<int>(found);
}

}  // namespace

bool CollectionExtensions::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return UnicodeCase::EqualsFolded(a, b);
}

std::string CollectionExtensions::ToLower(std::string_view text) {
    return UnicodeCase::LowerText(text);
}

bool CollectionExtensions::ContainsIgnoreCase(std::span<const std::string> list, std::string_view element) {
    return std::ranges::any_of(list,
                               [element](const std::string& s) { return EqualsIgnoreCase(s, element); });
}

std::string CollectionExtensions::Base64Encode(std::string_view text) {
    std::string out;
    // Rounds up to whole groups: 4 bytes reserve 6 / 3 * 4 = 8 characters.
    out.reserve((text.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < text.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, text.size() - i);
        std::uint32_t group = 0;
        // Missing bytes count as zero; the unsigned cast keeps bytes above 0x7F from
        // sign-extending over the rest of the group.
        for (std::size_t k = 0; k < 3; ++k)
            group = (group << 8u) | (k < n ? static_cast<unsigned char>(text[i + k]) : 0u);
        // n bytes fill n + 1 characters: "Ma" gives 0x4D6100, sextets 19, 22, 4, then padding, so
        // "TWE=".
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? kAlphabet[(group >> (18u - 6u * k)) & 0x3Fu] : '=';
    }
    return out;
}

std::string CollectionExtensions::Base64Decode(std::string_view base64) {
    if (base64.size() % 4 != 0)
        throw std::invalid_argument("Base64Decode: length " + std::to_string(base64.size()) +
                                    " is not a multiple of 4");
    std::string out;
    for (std::size_t i = 0; i < base64.size(); i += 4) {
        const bool last = i + 4 == base64.size();
        // Only the last group may be padded; an '=' anywhere else reaches SextetOf and throws.
        const std::size_t padding = last ? (base64[i + 3] == '=') + (base64[i + 2] == '=') : 0;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k)
            group = (group << 6u) |
                    (k < 4 - padding ? static_cast<std::uint32_t>(SextetOf(base64[i + k], i + k)) : 0u);
        // Each '=' drops one byte, so "TWE=" yields two.
        for (std::size_t k = 0; k < 3 - padding; ++k)
            out += static_cast<char>((group >> (16u - 8u * k)) & 0xFFu);
    }
    return out;
}

}  // namespace sixages::game
