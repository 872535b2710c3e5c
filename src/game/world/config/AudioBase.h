#pragma once
/// AudioBase: sound clips by name.

#include <string>
#include <string_view>
#include <vector>

#include "game/world/config/TemplateRef.h"

namespace sixages::game {

/// Sound clips by name.
class IAudioBase {
public:
    virtual ~IAudioBase() = default;

    /// The clip of the first entry named `key`; throws std::runtime_error
    /// "[AudioBase] Can't find AudioClip with name: <key>" when there is none.
    virtual const ClipRef& Get(std::string_view key) const = 0;
};

/// The asset behind IAudioBase; read-only once loaded.
class AudioBase final : public IAudioBase {
public:
    /// One named clip.
    struct Clip {
        /// Key of the entry, matched exactly.
        std::string Name;
        /// The sound clip.
        ClipRef AudioClip;
    };

    /// Entries in lookup order; the first of equal names wins.
    std::vector<Clip> clips;

    const ClipRef& Get(std::string_view key) const override;
};

}  // namespace sixages::game
