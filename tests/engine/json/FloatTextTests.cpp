/*
 * Checks the conversion between floats and text in both directions. FormatFloat gives a short text
 * with seven significant digits that may lose precision, while FormatFloatRoundTrip gives one that
 * must read back to the same bits, and ParseFloat is the reader for both. JoinFloats and the Split
 * functions carry vectors and rotations as such numbers separated by bars. Fixed cases pin the
 * exact spelling, and a sweep over bit patterns covers the range between them.
 */
#include "engine/json/FloatText.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ParamNames.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace sixages {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct FloatCase {
    float value;
    const char* text;
};

class FormatFloatCases : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FormatFloatCases, WritesTheGeneralFormatWithSevenSignificantDigits) {
    EXPECT_EQ(FormatFloat(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    FloatText, FormatFloatCases,
    ::testing::Values(FloatCase{0.1f, "0.1"}, FloatCase{-1.5f, "-1.5"}, FloatCase{1.0f, "1"},
                      FloatCase{3.14159265f, "3.141593"}, FloatCase{1234567.0f, "1234567"},
                      FloatCase{12345678.0f, "1.234568e+07"}, FloatCase{1e7f, "1e+07"},
                      FloatCase{0.0001f, "0.0001"}, FloatCase{1e-05f, "1e-05"},
                      FloatCase{1.5e-05f, "1.5e-05"}, FloatCase{-0.0f, "-0"},
                      FloatCase{std::numeric_limits<float>::max(), "3.402823e+38"},
                      FloatCase{std::numeric_limits<float>::denorm_min(), "1.401298e-45"},
                      FloatCase{std::numeric_limits<float>::quiet_NaN(), "nan"}, FloatCase{kInfinity, "inf"},
                      FloatCase{-kInfinity, "-inf"}),
    [](const auto& info) { return "as_" + sixages::test::NameOf(info.param.text); });

// Floats spread over the whole finite range, both signs, by stepping through their bit patterns.
template <class Check>
void ForSpreadFloats(Check check) {
    // 0x7f800000 is the bit pattern of infinity, so the loop stays below it and visits finite
    // values only. The step is 534773, which gives 4001 patterns from zero upwards, each checked
    // with both signs, including -0.
    for (std::uint32_t bits = 0; bits < 0x7f800000u; bits += 0x7f800000u / 4000u) {
        const float positive = std::bit_cast<float>(bits);
        check(positive);
        check(-positive);
    }
}

TEST(FloatText, SevenDigitTextReadsBackCloseAndFormatsAgainToTheSameText) {
    ForSpreadFloats([](float value) {
        const std::string text = FormatFloat(value);
        const float back = ParseFloat(text);
        // Rounding to seven digits moves a value by at most 5 parts in 10^7, and reading the text
        // into a float adds about 0.6 more, which stays within 6e-7. For zero the bound is zero,
        // so it must come back exactly.
        EXPECT_LE(std::fabs(back - value), std::fabs(value) * 6e-7f) << text;
        EXPECT_EQ(FormatFloat(back), text);
    });
}

TEST(FloatText, RoundTripTextReadsBackBitForBit) {
    ForSpreadFloats([](float value) {
        // Comparing bits rather than values also tells -0 from 0.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(ParseFloat(FormatFloatRoundTrip(value))),
                  std::bit_cast<std::uint32_t>(value))
            << FormatFloatRoundTrip(value);
    });
    EXPECT_EQ(FormatFloatRoundTrip(0.1f), "0.1");
    // Seven digits would give "3.141593", which is a different float; the eighth digit is needed
    // here.
    EXPECT_EQ(FormatFloatRoundTrip(3.14159265f), "3.1415927");
    EXPECT_EQ(ParseFloat(FormatFloatRoundTrip(kInfinity)), kInfinity);
    // Only being NaN has to survive the trip; its sign is not compared.
    EXPECT_TRUE(std::isnan(ParseFloat(FormatFloatRoundTrip(-std::numeric_limits<float>::quiet_NaN()))));
}

TEST(FloatText, ParseReadsOtherSpellingsOfTheSameNumbers) {
    EXPECT_EQ(ParseFloat("1E-05"), 1e-05f);
    EXPECT_EQ(ParseFloat("1.234568E+07"), 12345680.0f);
    EXPECT_EQ(ParseFloat("Infinity"), kInfinity);
    EXPECT_EQ(ParseFloat("-Infinity"), -kInfinity);
    EXPECT_TRUE(std::isnan(ParseFloat("NaN")));
}

class ParseFloatRejects : public ::testing::TestWithParam<const char*> {};

TEST_P(ParseFloatRejects, TextThatIsNotExactlyOneFloat) {
    const std::string text = GetParam();
    // The message must quote the rejected text, so even the empty text shows up as a pair of
    // quotes.
    EXPECT_THAT([&] { ParseFloat(text); }, ThrowsMessage<std::invalid_argument>(HasSubstr("'" + text + "'")));
}

INSTANTIATE_TEST_SUITE_P(FloatText, ParseFloatRejects,
                         ::testing::Values("", "-", "abc", "1,5", " 1", "1 ", "+1", "0x1p3", "1|2", "1e39"),
                         sixages::test::IndexedTextName{});

TEST(FloatText, VectorsAndRotationsJoinTheirComponentsWithBars) {
    EXPECT_EQ(JoinFloats(Vector3{1.5f, -0.25f, 1e-05f}), "1.5|-0.25|1e-05");
    EXPECT_EQ(JoinFloats(Quaternion{0.0f, 0.7071068f, 0.0f, 0.7071068f}), "0|0.7071068|0|0.7071068");

    const Vector3 vector = SplitVector3("1.5|-0.25|1e-05");
    EXPECT_EQ(vector.x, 1.5f);
    EXPECT_EQ(vector.y, -0.25f);
    EXPECT_EQ(vector.z, 1e-05f);
    const Quaternion rotation = SplitQuaternion("0|0.7071068|0|0.7071068");
    EXPECT_EQ(rotation.x, 0.0f);
    EXPECT_EQ(rotation.y, 0.7071068f);
    EXPECT_EQ(rotation.z, 0.0f);
    EXPECT_EQ(rotation.w, 0.7071068f);
}

TEST(FloatText, SplitRejectsAWrongNumberOfComponentsOrAnUnreadablePart) {
    // "1||3", "1|2|" and "1|x|3" do have three parts, but one of them is empty or no number, so
    // counting the bars alone would let them through.
    for (const char* text : {"", "1|2", "1|2|3|4", "1||3", "1|2|", "1|x|3"}) {
        EXPECT_THROW(SplitVector3(text), std::invalid_argument) << text;
    }
    for (const char* text : {"1|2|3", "1|2|3|4|5"}) {
        EXPECT_THROW(SplitQuaternion(text), std::invalid_argument) << text;
    }
    // The message quotes the whole joined text, not just the part that failed.
    EXPECT_THAT([] { SplitVector3("1|2"); }, ThrowsMessage<std::invalid_argument>(HasSubstr("'1|2'")));
}

}  // namespace
}  // namespace sixages
