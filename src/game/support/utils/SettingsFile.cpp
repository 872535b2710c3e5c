#include "game/support/utils/SettingsFile.h"

#include <nlohmann/json.hpp>

#include "engine/json/LimitedText.h"

namespace sixages::game {
namespace {

// The same limits as every other stored file: read before parsing, so a huge file costs nothing.
constexpr ReadLimits kSettingsLimits{1024u * 1024u, 64};

}  // namespace

nlohmann::json ReadSettingsFile(const std::filesystem::path& settings) {
    return nlohmann::json::parse(ReadLimitedText(settings, kSettingsLimits));
}

}  // namespace sixages::game
