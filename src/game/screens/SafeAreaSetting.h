#pragma once
/// SafeAreaSetting: the player's own safe-area insets, read from "settings.json" of the data directory.

#include <filesystem>

#include "engine/render/DeviceTypes.h"

namespace sixages::game {

/// The member of settings.json that holds the insets: {"left", "top", "right", "bottom"}, each in screen
/// pixels, 0..SafeArea::kMaxInset, any of them left out counting as 0.
inline constexpr const char* kSafeAreaSetting = "safeAreaInsets";

/// The insets `settings` asks for; none when the file or the member is missing. A member that is not an
/// object of finite numbers in range is logged as an error naming the file and the member, and counts as
/// none.
EdgeInsets ReadSafeAreaSetting(const std::filesystem::path& settings);

}  // namespace sixages::game
