#pragma once
/// PrefabsBase: object templates by name, for the objects that are not level objects (the camera).

#include <string>
#include <string_view>
#include <vector>

#include "game/world/config/TemplateRef.h"

namespace sixages::game {

/// Object templates by name.
class IPrefabsBase {
public:
    virtual ~IPrefabsBase() = default;

    /// The template of the first entry named `name`; throws std::runtime_error
    /// "[PrefabsBase] Can't find prefab with name: <name>" when there is none.
    virtual const TemplateRef& Get(std::string_view name) const = 0;
};

/// The asset behind IPrefabsBase; read-only once loaded.
class PrefabsBase final : public IPrefabsBase {
public:
    /// One named template.
    struct Prefab {
        /// Key of the entry, matched exactly.
        std::string Name;
        /// The object template.
        TemplateRef Template;
    };

    /// Entries in lookup order; the first of equal names wins.
    std::vector<Prefab> prefabs;

    const TemplateRef& Get(std::string_view name) const override;
};

}  // namespace sixages::game
