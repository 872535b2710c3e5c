// ReadFloatClassic stands in for floating-point std::from_chars where the standard library lacks it, so it
// must accept and refuse the same texts and read the same values: each case is checked against from_chars.
#include <charconv>
#include <clocale>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>

#include <gtest/gtest.h>

#include "engine/json/FloatChars.h"

namespace sixages {
namespace {

// Outcome of one parse. The value is compared only when ok is true.
struct Reading {
    bool ok = false;
    float value = 0.0f;
};

Reading FromChars(std::string_view text) {
    Reading reading;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, reading.value, std::chars_format::general);
    // from_chars succeeds on a readable prefix: for "1.5f" it reads 1.5 and stops at the "f".
    // Requiring the end pointer as well turns such a partial read into a refusal.
    reading.ok = result.ec == std::errc() && result.ptr == end;
    return reading;
}

Reading Classic(std::string_view text) {
    Reading reading;
    reading.ok = ReadFloatClassic(text, reading.value);
    return reading;
}

// A failed ASSERT returns from this function only, so the caller's loop still goes on to the next
// text, and the trace names the text that differed.
void ExpectSameAsFromChars(std::string_view text) {
    SCOPED_TRACE(std::string(text));
    const Reading expected = FromChars(text);
    const Reading actual = Classic(text);
    ASSERT_EQ(actual.ok, expected.ok);
    if (!expected.ok) {
        return;
    }
    // NaN compares unequal even to itself, so both sides are tested for being NaN instead.
    if (std::isnan(expected.value)) {
        EXPECT_TRUE(std::isnan(actual.value));
    } else {
        EXPECT_EQ(actual.value, expected.value);
        // 0 and -0 compare equal, so the sign needs its own check to tell "-0" from "0".
        EXPECT_EQ(std::signbit(actual.value), std::signbit(expected.value));
    }
}

TEST(FloatChars, ReadsWhatFromCharsReadsAndRefusesWhatItRefuses) {
    // Some cases sit on a boundary. "16777217" is 2^24 + 1, halfway between two floats, and rounds
    // to 16777216. "1e39" is well formed but above the largest float, about 3.4e38, and is
    // refused. "0x10" yields only its leading 0, so text is left over.
    for (const char* text : {"0",
                             "-0",
                             "0.1",
                             "1.",
                             ".5",
                             "-2.75",
                             "1234567",
                             "1.234568e+07",
                             "1e-05",
                             "1E5",
                             "3.4028235e38",
                             "1.17549435e-38",
                             "0.30000001192092896",
                             "16777217",
                             "inf",
                             "-inf",
                             "INF",
                             "Infinity",
                             "nan",
                             "NaN",
                             "-nan",
                             "nan(123)",
                             "",
                             "-",
                             ".",
                             "e5",
                             "1e",
                             "1e+",
                             "+1",
                             " 1",
                             "1 ",
                             "1,5",
                             "0x10",
                             "1e39",
                             "-1e39",
                             "1.5f",
                             "--1",
                             "in",
                             "nan(",
                             "nan(1 2)",
                             "1..2"}) {
        ExpectSameAsFromChars(text);
    }
}

TEST(FloatChars, ReadsAFullStopUnderADecimalCommaLocale) {
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    bool comma = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr && *std::localeconv()->decimal_point == ',') {
            comma = true;
            break;
        }
    }
    float value = 0.0f;
    const bool read = ReadFloatClassic("2.5", value);
    const bool commaRead = ReadFloatClassic("2,5", value);
    // The locale applies to the whole process, so it is restored before the skip below can leave
    // the test. Both reads are already done by then, and their results are judged only if a comma
    // locale was active.
    std::setlocale(LC_ALL, previous.c_str());
    if (!comma) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    EXPECT_TRUE(read);
    EXPECT_FALSE(commaRead);
}

}  // namespace
}  // namespace sixages
