#pragma once
/// FloatChars: a float read from text as std::from_chars reads it, for standard libraries without its
/// floating-point overload.

#include <string_view>

namespace sixages {

/// Reads the float that is all of `text`, in std::from_chars's general format ("-1.5e3", "inf", "NaN"),
/// through a classic-locale stream: false, `value` unspecified, for any other text or a magnitude outside
/// the float range.
bool ReadFloatClassic(std::string_view text, float& value);

}  // namespace sixages
