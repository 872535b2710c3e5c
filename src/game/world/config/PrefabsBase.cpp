/*
 * Scans prefabs through FindByName; the returned reference points into the vector, so changing
 * prefabs can invalidate it.
 */
#include "game/world/config/PrefabsBase.h"

#include "game/world/config/NamedLookup.h"

namespace sixages::game {

const TemplateRef& PrefabsBase::Get(std::string_view name) const {
    return FindByName(prefabs, &Prefab::Template, name, "[PrefabsBase] Can't find prefab with name: ");
}

}  // namespace sixages::game
