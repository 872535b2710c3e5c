/*
 * Finds a sound clip by name through the shared named lookup, passing the message prefix used when
 * no entry matches.
 */
#include "game/world/config/AudioBase.h"

#include "game/world/config/NamedLookup.h"

namespace sixages::game {

const ClipRef& AudioBase::Get(std::string_view key) const {
    return FindByName(clips, &Clip::AudioClip, key, "[AudioBase] Can't find AudioClip with name: ");
}

}  // namespace sixages::game
