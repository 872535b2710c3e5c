#pragma once
/// Identity, link and template components: what an entity's scene object is and where it comes from.

#include <cstdint>
#include <string>

#include "engine/scene/Ref.h"
#include "game/simulation/ILinkable.h"
#include "game/simulation/Uid.h"
#include "game/world/config/ConfigEnums.h"

namespace sixages::game {

/// The entity's scene object; set by InstantiateSystem (null when the template has no view).
struct LinkComponent {
    Ref<ILinkable> View;
};

/// A typed link made by CreateMonoLinkEntity.
template <class T>
struct MonoLinkComponent {
    Ref<T> View;
};

/// The uid of the entity that owns this one.
struct OwnerComponent {
    Uid Value;
};

/// Key of the object template to create, in the templates base ("MainCamera", "Environment", ...).
struct PrefabComponent {
    std::string Value;
};

/// Template chosen by kind and evolution level from the fabric base; wins over PrefabComponent.
struct FabricComponent {
    EFabricsName Value = EFabricsName::Tile;
    std::int32_t Level = 0;
};

}  // namespace sixages::game
