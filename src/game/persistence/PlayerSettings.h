#pragma once
/// PlayerSettings: the player's display, language and volume choices, and the asset holding their defaults.

#include <cstdint>

namespace sixages::game {

/// Plain record; every field is stored.
struct PlayerSettings {
    /// Index into the game's languages.
    std::int32_t LanguageIndex = 0;
    /// Index into the game's font sizes.
    std::int32_t FontSizeIndex = 0;
    /// Index into the screen's resolutions.
    std::int32_t ResolutionIndex = 0;
    /// Windowed rather than full screen.
    bool WindowedMode = false;
    /// Master volume. [Limit: 0..1]
    float VolumeValue = 0.0f;

    /// Field-wise equality.
    friend bool operator==(const PlayerSettings&, const PlayerSettings&) = default;
};

/// Configuration asset with the settings a new player starts with.
class PlayerSettingsBase {
public:
    explicit PlayerSettingsBase(PlayerSettings defaults) : playerSettings(defaults) {}
    /// A copy of the default settings.
    PlayerSettings DefaultSettings() const { return playerSettings; }

private:
    PlayerSettings playerSettings;
};

}  // namespace sixages::game
