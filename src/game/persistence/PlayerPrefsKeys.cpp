/*
 * Maps each preference key to its fixed text.
 */
#include "game/persistence/PlayerPrefsKeys.h"

#include <stdexcept>
#include <string>

namespace sixages::game {

std::string_view Value(PlayerPrefsKeys key) {
    switch (key) {
        case PlayerPrefsKeys::MusicOn:
            return "musicon";
        case PlayerPrefsKeys::SoundFxOn:
            return "soundfxon";
        case PlayerPrefsKeys::VibrationOn:
            return "vibrationon";
    }
    // Reached only by a number cast to the enum without being a member, such as 3.
    throw std::out_of_range("PlayerPrefsKeys has no member " + std::to_string(static_cast<int>(key)));
}

}  // namespace sixages::game
