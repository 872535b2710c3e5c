#pragma once
/// Asset references held by the configuration records: object templates and sound clips, by path.

#include <string>

namespace sixages::game {

/// An object template: its file under assets/prefabs/ without ".json", e.g. "world/age1/Tile_A".
struct TemplateRef {
    /// Path relative to assets/prefabs/, '/'-separated, without extension; never empty once loaded.
    std::string path;

    friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

/// A sound clip: its file under assets/sound/ without extension (.wav or .ogg), e.g. "Sound/Fx/collect".
struct ClipRef {
    /// Path relative to assets/sound/, '/'-separated, without extension.
    std::string path;

    friend bool operator==(const ClipRef&, const ClipRef&) = default;
};

}  // namespace sixages::game
