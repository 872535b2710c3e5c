// std::to_chars and std::from_chars never consult the locale, unlike printf, strtod and iostreams, so text
// written under a comma locale still reads back under any other. Seven significant digits make the
// general format lossy (a float needs up to nine); the result is stable, though: formatting the parsed
// text again gives the same text, so saving and loading repeatedly does not drift.
//
// A standard library without floating-point std::from_chars (its feature test macro __cpp_lib_to_chars is
// then not set; libc++ 18 is one) reads through ReadFloatClassic instead.
#include "engine/json/FloatText.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/json/FloatChars.h"

namespace sixages {
namespace {

constexpr int kSignificantDigits = 7;
constexpr char kSeparator = '|';

// The float's text as std::to_chars writes it with `format` (none: the shortest round-trip text).
template <class... Format>
std::string ToChars(float value, Format... format) {
    std::array<char, 32> buffer;  // the longest text, "-1.1754944e-38", needs 14
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...);
    return std::string(buffer.data(), result.ptr);
}

bool ReadFloat(std::string_view text, float& value) {
#ifdef __cpp_lib_to_chars
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, std::chars_format::general);
    return result.ec == std::errc() && result.ptr == end;
#else
    return ReadFloatClassic(text, value);
#endif
}

template <std::size_t N>
std::array<float, N> SplitFloats(std::string_view text) {
    std::array<float, N> values{};
    std::string_view rest = text;
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t end = rest.find(kSeparator);
        const bool last = i + 1 == N;
        if (last != (end == std::string_view::npos)) {
            throw std::invalid_argument("Expected " + std::to_string(N) + " floats joined by | in '" +
                                        std::string(text) + "'");
        }
        values[i] = ParseFloat(rest.substr(0, end));
        rest.remove_prefix(last ? rest.size() : end + 1);
    }
    return values;
}

}  // namespace

std::string FormatFloat(float value) {
    return ToChars(value, std::chars_format::general, kSignificantDigits);
}

std::string FormatFloatRoundTrip(float value) {
    return ToChars(value);
}

float ParseFloat(std::string_view text) {
    float value = 0.0f;
    if (!ReadFloat(text, value)) {
        throw std::invalid_argument("Cannot read a float from '" + std::string(text) + "'");
    }
    return value;
}

std::string JoinFloats(Vector2 vector) {
    return FormatFloat(vector.x) + kSeparator + FormatFloat(vector.y);
}

std::string JoinFloats(Vector3 vector) {
    return FormatFloat(vector.x) + kSeparator + FormatFloat(vector.y) + kSeparator + FormatFloat(vector.z);
}

std::string JoinFloats(Quaternion rotation) {
    return FormatFloat(rotation.x) + kSeparator + FormatFloat(rotation.y) + kSeparator +
           FormatFloat(rotation.z) + kSeparator + FormatFloat(rotation.w);
}

Vector2 SplitVector2(std::string_view text) {
    const auto [x, y] = SplitFloats<2>(text);
    return {x, y};
}

Vector3 SplitVector3(std::string_view text) {
    const auto [x, y, z] = SplitFloats<3>(text);
    return {x, y, z};
}

Quaternion SplitQuaternion(std::string_view text) {
    const auto [x, y, z, w] = SplitFloats<4>(text);
    return {x, y, z, w};
}

}  // namespace sixages
