#pragma once
/// FxBase: particle-effect templates by name.

#include <string>
#include <string_view>
#include <vector>

#include "game/world/config/TemplateRef.h"

namespace sixages::game {

/// Particle-effect templates by name.
class IFxBase {
public:
    virtual ~IFxBase() = default;

    /// The effect template of the first entry named `key`; throws std::runtime_error
    /// "[FxBase] Can't find FX with name: <key>" when there is none.
    virtual const TemplateRef& Get(std::string_view key) const = 0;
};

/// The asset behind IFxBase; read-only once loaded.
class FxBase final : public IFxBase {
public:
    /// One named effect.
    struct Fx {
        /// Key of the entry, matched exactly.
        std::string Name;
        /// Template of the particle effect.
        TemplateRef ParticleSystem;
    };

    /// Entries in lookup order; the first of equal names wins.
    std::vector<Fx> Fxs;

    const TemplateRef& Get(std::string_view key) const override;
};

}  // namespace sixages::game
