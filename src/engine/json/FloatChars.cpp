// The text is checked against from_chars's grammar first (an optional minus, then digits with an optional
// fraction and exponent, or "inf", "infinity", "nan" in any case), so that the stream, which would also take
// blanks, a plus sign or hexadecimal, reads only what from_chars reads; the stream then does the rounding.
// Out of range is a failure, as it is for from_chars.
#include "engine/json/FloatChars.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

namespace sixages {
namespace {

bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() &&
           std::equal(text.begin(), text.end(), lower.begin(),
                      [](char t, char l) { return std::tolower(static_cast<unsigned char>(t)) == l; });
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    return at;
}

// "nan(" letters, digits and underscores ")", any case: a NaN with a payload, read as a plain NaN.
bool IsNanWithPayload(std::string_view text) {
    if (text.size() < 5 || !EqualsIgnoringCase(text.substr(0, 4), "nan(") || text.back() != ')') {
        return false;
    }
    const std::string_view payload = text.substr(4, text.size() - 5);
    return std::all_of(payload.begin(), payload.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; });
}

// Whether `text` is digits with an optional fraction and exponent: at least one digit before the exponent.
bool IsDecimal(std::string_view text) {
    std::size_t at = SkipDigits(text, 0);
    std::size_t digits = at;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = SkipDigits(text, at + 1);
        digits += fraction - at - 1;
        at = fraction;
    }
    if (digits == 0) {
        return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        at = SkipDigits(text, exponent);
        if (at == exponent) {
            return false;
        }
    }
    return at == text.size();
}

}  // namespace

bool ReadFloatClassic(std::string_view text, float& value) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view magnitude = negative ? text.substr(1) : text;
    const float sign = negative ? -1.0f : 1.0f;
    if (EqualsIgnoringCase(magnitude, "inf") || EqualsIgnoringCase(magnitude, "infinity")) {
        value = sign * std::numeric_limits<float>::infinity();
        return true;
    }
    if (EqualsIgnoringCase(magnitude, "nan") || IsNanWithPayload(magnitude)) {
        value = std::copysign(std::numeric_limits<float>::quiet_NaN(), sign);
        return true;
    }
    if (!IsDecimal(magnitude)) {
        return false;
    }
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    stream >> value;
    return !stream.fail() && std::isfinite(value);
}

}  // namespace sixages
