/*
 * Checks a JSON value's type and range before converting it, and reports a mismatch through Fail
 * as a std::invalid_argument made of the caller's name and the expected form. Text is not turned
 * into numbers: the string "5" is refused by the number readers.
 */
#include "game/persistence/JsonFields.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace sixages::game {
namespace {

using Json = JsonFields::Json;

[[noreturn]] void Fail(std::string_view what, std::string_view expected) {
    throw std::invalid_argument(std::string(what) + " is not " + std::string(expected));
}

template <class Int>
Int Integer(const Json& value, std::string_view what, std::string_view expected) {
    // The library keeps whole numbers as unsigned or signed 64-bit, and is_number_integer is true
    // for both, so the unsigned case is taken first; 2^63 then fails for Int64 instead of wrapping
    // to a negative number.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) {
            return static_cast<Int>(number);
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<Int>::min() && number <= std::numeric_limits<Int>::max()) {
            return static_cast<Int>(number);
        }
    }
    // Reached by out-of-range numbers and by other types, including floating-point numbers such as
    // 3.0.
    Fail(what, expected);
}

}  // namespace

const Json& JsonFields::Object(const Json& value, std::string_view what) {
    if (!value.is_object()) {
        Fail(what, "an object");
    }
    return value;
}

std::int32_t JsonFields::Int32(const Json& value, std::string_view what) {
    return Integer<std::int32_t>(value, what, "a 32-bit integer");
}

std::int64_t JsonFields::Int64(const Json& value, std::string_view what) {
    return Integer<std::int64_t>(value, what, "a 64-bit integer");
}

bool JsonFields::Bool(const Json& value, std::string_view what) {
    if (!value.is_boolean()) {
        Fail(what, "true or false");
    }
    return value.get<bool>();
}

float JsonFields::Float(const Json& value, std::string_view what) {
    // Infinity stands in for a non-number, so the one test below refuses it together with 1e39,
    // which is above the float maximum of about 3.4e38; checking in double keeps the narrowing
    // cast in range.
    const double number = value.is_number() ? value.get<double>() : std::numeric_limits<double>::infinity();
    if (!(std::fabs(number) <= std::numeric_limits<float>::max())) {
        Fail(what, "a float");
    }
    return static_cast<float>(number);
}

std::string JsonFields::String(const Json& value, std::string_view what) {
    if (!value.is_string()) {
        Fail(what, "a string");
    }
    return value.get<std::string>();
}

}  // namespace sixages::game
