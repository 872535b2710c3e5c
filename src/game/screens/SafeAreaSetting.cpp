// A bad setting must not stop the game from starting: it is reported and the screen's own edges are used.
#include "game/screens/SafeAreaSetting.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/Files.h"
#include "engine/ui/SafeArea.h"
#include "game/support/utils/SettingsFile.h"

namespace sixages::game {
namespace {

// A wrong type is raised as an exception for ReadSafeAreaSetting to catch, so the text is only the
// middle of the logged line: "<path>: safeAreaInsets: the left inset must be a number; the
// screen's edges are used".
float Edge(const nlohmann::json& insets, const char* name) {
    const auto it = insets.find(name);
    if (it == insets.end()) {
        return 0.0f;
    }
    if (!it->is_number()) {
        throw std::invalid_argument(std::string("the ") + name + " inset must be a number");
    }
    // Whole numbers pass is_number too, so 40 is read as 40.0, while the string "40" is refused.
    return it->get<float>();
}

}  // namespace

EdgeInsets ReadSafeAreaSetting(const std::filesystem::path& settings) {
    // Having no file is normal, so it returns before the try block and logs nothing.
    if (!FileExists(settings)) {
        return {};
    }
    try {
        const nlohmann::json json = ReadSettingsFile(settings);
        const auto member = json.find(kSafeAreaSetting);
        if (member == json.end()) {
            return {};
        }
        if (!member->is_object()) {
            throw std::invalid_argument("must be an object of left, top, right and bottom");
        }
        const EdgeInsets insets{Edge(*member, "left"), Edge(*member, "top"), Edge(*member, "right"),
                                Edge(*member, "bottom")};
        // Runs inside the try block so that a range error is reported like a wrong type.
        SafeArea::Check(insets);
        return insets;
    } catch (const std::exception& e) {
        Log::Error(settings.string() + ": " + kSafeAreaSetting + ": " + e.what() +
                   "; the screen's edges are used");
        // One bad edge discards all four: a left of 40 beside a top of "x" gives no insets at all.
        return {};
    }
}

}  // namespace sixages::game
