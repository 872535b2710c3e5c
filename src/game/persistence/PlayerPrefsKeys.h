#pragma once
/// PlayerPrefsKeys: the well-known preference keys and their key texts.

#include <string_view>

namespace sixages::game {

/// Well-known preference keys.
enum class PlayerPrefsKeys {
    MusicOn = 0,
    SoundFxOn = 1,
    VibrationOn = 2,
};

/// The key text: the member's name in lower case ("musicon", "soundfxon", "vibrationon").
std::string_view Value(PlayerPrefsKeys key);

}  // namespace sixages::game
