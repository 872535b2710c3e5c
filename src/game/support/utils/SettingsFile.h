#pragma once
/// SettingsFile: "settings.json" of the data directory (the analytics key, the safe-area insets), read as
/// every stored file is: within 1 MiB and 64 levels of nesting, checked before it is parsed.

#include <filesystem>

#include <nlohmann/json_fwd.hpp>

namespace sixages::game {

/// The settings' JSON; std::runtime_error with the reason when the file is missing, larger than 1 MiB,
/// nests deeper than 64 levels or is no JSON.
nlohmann::json ReadSettingsFile(const std::filesystem::path& settings);

}  // namespace sixages::game
