// Runs the text conversions with the C library set to a locale whose decimal separator is a comma, as a
// German player's machine may be. Such a locale is not installed everywhere; where it is missing the tests
// are skipped rather than failed.
#include <clocale>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Vector3.h"
#include "engine/json/FloatText.h"
#include "engine/json/JsonText.h"

namespace sixages {
namespace {

class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::setlocale(LC_ALL, nullptr);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                if (*std::localeconv()->decimal_point == ',') {
                    return;
                }
            }
        }
        std::setlocale(LC_ALL, previous_.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }

    void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }

private:
    std::string previous_;
};

TEST_F(CommaLocale, FloatTextStillUsesAFullStop) {
    EXPECT_EQ(FormatFloat(1.5f), "1.5");
    EXPECT_EQ(FormatFloat(12345678.0f), "1.234568e+07");
    EXPECT_EQ(FormatFloatRoundTrip(0.1f), "0.1");
    EXPECT_EQ(ParseFloat("1.5"), 1.5f);
    EXPECT_THROW(ParseFloat("1,5"), std::invalid_argument);
    EXPECT_EQ(JoinFloats(Vector3{0.5f, -2.25f, 3.0f}), "0.5|-2.25|3");
}

TEST_F(CommaLocale, JsonNumbersStillUseAFullStop) {
    EXPECT_EQ(WriteJsonText(nlohmann::ordered_json{{"Volume", 0.75}}), R"({"Volume":0.75})");
    EXPECT_EQ(ReadJsonText(R"({"Volume":0.75})")["Volume"].get<double>(), 0.75);
}

}  // namespace
}  // namespace sixages
