#pragma once
/// GameSounds: the names of the game's clips: its effects in "Sound/Fx", its interface click in
/// "Sound/Ui", and the audio-base entries of the music of each age.

#include <string>

namespace sixages::game {

/// Clip and entry names.
struct GameSounds {
    static constexpr const char* kPickup = "pickup";
    static constexpr const char* kKnockOut = "knockout";
    static constexpr const char* kMeleeSwing = "swing";
    static constexpr const char* kGunfireShot = "shot";
    static constexpr const char* kLevelFinish = "levelfinish";
    /// A quest counter reaching its target.
    static constexpr const char* kTarget = "target";
    /// The game saved.
    static constexpr const char* kSaved = "saved";
    /// The interface click.
    static constexpr const char* kClick = "click";
    /// The audio-base entry of level `level`'s music: "Music1" .. "Music6". [Limit: 0..5]
    static std::string MusicEntry(int level) { return "Music" + std::to_string(level + 1); }
};

}  // namespace sixages::game
