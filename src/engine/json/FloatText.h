#pragma once
/// FloatText: floats as text for files, the same in every locale, and vectors and rotations as "|"-joined
/// floats.

#include <string>
#include <string_view>

namespace sixages {

struct Quaternion;
struct Vector2;
struct Vector3;

/// `value` in general format with at most 7 significant digits and a full stop, whatever the locale:
/// "0.1", "1234567", "1.234568e+07", "1e-05", "-0", "nan", "inf", "-inf".
std::string FormatFloat(float value);
/// The shortest text that ParseFloat reads back to exactly `value` ("0.1", "3.1415927"), whatever the locale.
std::string FormatFloatRoundTrip(float value);
/// The float written in `text`, which must be nothing but a decimal number as the formatters write it
/// ("E", "NaN" and "Infinity" are read too); throws std::invalid_argument quoting the text otherwise,
/// also for magnitudes outside the float range.
float ParseFloat(std::string_view text);

/// "x|y", each component as FormatFloat writes it.
std::string JoinFloats(Vector2 vector);
/// "x|y|z", each component as FormatFloat writes it.
std::string JoinFloats(Vector3 vector);
/// "x|y|z|w", each component as FormatFloat writes it.
std::string JoinFloats(Quaternion rotation);
/// The vector in "x|y"; throws std::invalid_argument quoting the text unless it holds exactly two floats.
Vector2 SplitVector2(std::string_view text);
/// The vector in "x|y|z"; throws std::invalid_argument quoting the text unless it holds exactly three floats.
Vector3 SplitVector3(std::string_view text);
/// The rotation in "x|y|z|w", taken as it is (not normalised); throws std::invalid_argument quoting the text
/// unless it holds exactly four floats.
Quaternion SplitQuaternion(std::string_view text);

}  // namespace sixages
