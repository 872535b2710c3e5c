/*
 * Finds an effect by scanning Fxs in order and returns a reference into that vector.
 */
#include "game/world/config/FxBase.h"

#include "game/world/config/NamedLookup.h"

namespace sixages::game {

const TemplateRef& FxBase::Get(std::string_view key) const {
    return FindByName(Fxs, &Fx::ParticleSystem, key, "[FxBase] Can't find FX with name: ");
}

}  // namespace sixages::game
