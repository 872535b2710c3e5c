// The player's safe-area setting read from settings.json: a bad one is reported, never fatal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "game/screens/SafeAreaSetting.h"

namespace sixages::game {
namespace {

struct SettingCase {
    const char* what;
    const char* text;  // the file's content; null for no file
    EdgeInsets expected;
    bool logged;
};

TEST(SafeAreaSetting, ReadsTheInsetsAndTakesABadValueAsNoneWithAnErrorNamingFileAndMember) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "sixages-safe-area-settings.json";
    // Read within the limits of every stored file, so a file nested this deep is never parsed.
    const std::string deep =
        R"({"safeAreaInsets": {"top": 96}, "deep": )" + std::string(80, '[') + std::string(80, ']') + "}";
    const SettingCase cases[] = {
        {"no file", nullptr, {}, false},
        {"no member", R"({"analyticsKey": "x"})", {}, false},
        {"some edges", R"({"safeAreaInsets": {"top": 96, "bottom": 48.5}})", {0, 96, 0, 48.5f}, false},
        {"not an object", R"({"safeAreaInsets": [0, 96, 0, 48]})", {}, true},
        {"a text", R"({"safeAreaInsets": {"top": "96"}})", {}, true},
        {"negative", R"({"safeAreaInsets": {"left": -4}})", {}, true},
        {"too large", R"({"safeAreaInsets": {"right": 5000}})", {}, true},
        {"beyond a float", R"({"safeAreaInsets": {"top": 1e300}})", {}, true},
        {"not JSON", R"({"safeAreaInsets": )", {}, true},
        {"nested too deep", deep.c_str(), {}, true},
    };
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file);
        if (c.text != nullptr) {
            std::ofstream(file) << c.text;
        }
        const LogCapture log;
        EXPECT_EQ(ReadSafeAreaSetting(file), c.expected);
        EXPECT_EQ(log.Contains(LogLevel::Error, file.string() + ": safeAreaInsets: "), c.logged);
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace sixages::game
