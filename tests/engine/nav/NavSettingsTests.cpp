/*
 * Checks that navigation settings load from JSON and that broken input is refused with a message
 * naming the place and the fault. Most tests generate a complete document with one member changed,
 * write it to a file in a temporary directory and load it from there. Loading reports faults as
 * std::runtime_error prefixed with the file path, while validating a settings object directly
 * throws std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../json/TempDirectory.h"
#include "engine/nav/NavSettings.h"

namespace sixages {
namespace {

namespace fs = std::filesystem;

// The fixture hides the settings struct of the same name, hence sixages::NavSettings in the tests.
class NavSettings : public ::testing::Test {
protected:
    fs::path Write(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned. Each call overwrites the same file, and a path from an earlier
        // call then leads to the new text.
        std::ofstream(file_) << text;
        return file_;
    }

    // A complete document with `member` replaced by `value` (or left out for an empty value).
    static std::string DocumentWith(const std::string& member, const std::string& value) {
        const std::pair<std::string, std::string> members[] = {
            {"agentRadius", "0.5"},
            {"agentHeight", "2"},
            {"agentMaxClimb", "0.4"},
            {"agentMaxSlope", "45"},
            {"cellSize", "0.25"},
            {"cellHeight", "0.2"},
            {"tileSize", "20"},
            {"tileSplit", "4"},
            {"collectLayers", "[0, 3]"},
            {"collectMarked", "false"},
            {"queryExtents", "[3, 6, 3]"},
            {"maxAgents", "64"},
            {"tileCacheCapacity", "32"},
        };
        std::string text = "{";
        for (const auto& [name, defaultValue] : members) {
            // The value goes in as raw JSON, so a string must bring its own quotes. With
            // "cellSize" and "0.3" only that member changes; an empty value drops it; an empty
            // member name matches nothing and gives the full document.
            const std::string& written = name == member ? value : defaultValue;
            if (!written.empty()) {
                // A length above 1 means something already follows the opening brace, so a comma
                // is needed. This also holds when the first member is left out.
                text += (text.size() > 1 ? ", \"" : "\"") + name + "\": " + written;
            }
        }
        return text + "}";
    }

    TempDirectory dir_;
    // Must stay declared after dir_, since members are initialised in declaration order and this
    // one reads dir_.
    fs::path file_ = dir_.Path() / "nav_settings.json";
};

TEST_F(NavSettings, TheGameAssetLoadsAndHoldsItsLimits) {
    const sixages::NavSettings settings =
        LoadNavSettings(fs::path(SIXAGES_ASSETS_DIR) / "config/navigation.json");
    EXPECT_NO_THROW(settings.Validate());
    EXPECT_EQ(settings.tileSize, 20.0f);
}

TEST_F(NavSettings, LoadReadsEveryField) {
    const sixages::NavSettings settings = LoadNavSettings(Write(DocumentWith("", "")));

    EXPECT_EQ(settings.agentRadius, 0.5f);
    EXPECT_EQ(settings.agentMaxSlope, 45.0f);
    EXPECT_EQ(settings.cellSize, 0.25f);
    EXPECT_EQ(settings.tileSplit, 4);
    // Layers 0 and 3 become bits 0 and 3, a mask of 1 + 8 = 9.
    EXPECT_EQ(settings.collectLayers, (1u << 0) | (1u << 3));
    EXPECT_FALSE(settings.collectMarked);
    EXPECT_EQ(settings.queryExtents, (Vector3{3.0f, 6.0f, 3.0f}));
    EXPECT_EQ(settings.maxAgents, 64);
    EXPECT_EQ(settings.tileCacheCapacity, 32);
}

struct BrokenCase {
    std::string member;
    std::string value;
    std::string message;  // after "<file>: "
};

TEST_F(NavSettings, LoadNamesThePlaceAndTheFault) {
    // With the other defaults a tile is 20 / 0.25 = 80 cells wide. A split of 4 gives 20 cells
    // each, 3 does not divide 80, and 20 is above 8 and would leave only 4 cells.
    constexpr const char* kSplitRule =
        "must be 1 to 8 and split tileSize into whole tiles of 8 cells or more";
    // A bad cellSize can be reported at tileSize: 20 / 0.3 is no whole number of cells. The two
    // huge numbers fail at different stages: 1e39 fits a double but not a float, so the field is
    // named, while 1e400 exceeds a double too and fails as JSON.
    const BrokenCase cases[] = {
        {"cellSize", "", "/: lacks the member \"cellSize\""},
        {"cellSize", "\"small\"", "/cellSize: is not a number"},
        {"cellSize", "0", "/cellSize: must be > 0"},
        {"cellSize", "0.3", "/tileSize: must be a whole number of cells, 8 to 1000"},
        {"tileSplit", "3", std::string("/tileSplit: ") + kSplitRule},
        {"tileSplit", "0", std::string("/tileSplit: ") + kSplitRule},
        {"tileSplit", "20", std::string("/tileSplit: ") + kSplitRule},
        {"agentMaxSlope", "90", "/agentMaxSlope: must be >= 0 and < 90"},
        {"maxAgents", "2.5", "/maxAgents: is not a whole number"},
        {"collectLayers", "[0, 32]", "/collectLayers/1: is not a layer number 0 to 31"},
        {"queryExtents", "[3, 6]", "/queryExtents: is not an array of 3 numbers"},
        {"queryExtents", "[3, 0, 3]", "/queryExtents: must be > 0 on every axis"},
        {"collectMarked", "1", "/collectMarked: is not true or false"},
        {"agentRadius", "1e39", "/agentRadius: is not a number within the float range"},
        {"agentRadius", "-0.5", "/agentRadius: must be > 0"},
        {"agentHeight", "1e400", "/: is not valid JSON (Cannot read JSON: "},
        {"tileCacheCapacity", "2147483647", "/tileCacheCapacity: must be 0 to 65536"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.member + " = " + c.value);
        const fs::path file = Write(DocumentWith(c.member, c.value));
        try {
            LoadNavSettings(file);
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& error) {
            // Finding the text at position 0 makes this a prefix test, so a message may go on with
            // details from the JSON reader.
            EXPECT_EQ(std::string(error.what()).rfind(file.string() + ": " + c.message, 0), 0u)
                << error.what();
        }
    }
}

TEST_F(NavSettings, LoadRejectsUnknownMembersAndBrokenText) {
    // Position 1 is just after the opening brace, so the unknown member comes first and the rest
    // of the document stays complete.
    const fs::path unknown = Write(DocumentWith("", "").insert(1, "\"cellSzie\": 1, "));
    EXPECT_THROW(
        {
            try {
                LoadNavSettings(unknown);
            } catch (const std::runtime_error& error) {
                EXPECT_EQ(error.what(), unknown.string() + ": /cellSzie: is not a navigation setting");
                // Rethrown so that EXPECT_THROW still sees the exception once its message has been
                // compared.
                throw;
            }
        },
        std::runtime_error);
    EXPECT_THROW(LoadNavSettings(Write("{\"cellSize\": ")), std::runtime_error);
    EXPECT_THROW(LoadNavSettings(file_.string() + ".missing"), std::runtime_error);
}

TEST_F(NavSettings, ValidateNamesTheFirstBrokenField) {
    sixages::NavSettings settings;
    settings.agentHeight = -1.0f;
    try {
        settings.Validate();
        ADD_FAILURE() << "validated";
    } catch (const std::invalid_argument& error) {
        // Without a file there is no path in front, and the field appears by name and not as a
        // JSON pointer.
        EXPECT_STREQ(error.what(), "Invalid navigation settings: agentHeight: must be > 0");
    }
}

}  // namespace
}  // namespace sixages
