#pragma once
/// FabricBase: per level, the player class and the interchangeable object templates of each object kind.

#include <string>
#include <vector>

#include "game/world/config/ConfigEnums.h"
#include "game/world/config/TemplateRef.h"

namespace sixages::game {

/// The templates of the level objects by kind and level, and the player class per level.
class IFabricPrefabsBase {
public:
    virtual ~IFabricPrefabsBase() = default;

    /// A variant of `eFabricsName` on `level`, drawn anew on every call with sixages::Random.
    /// Throws std::runtime_error "[FabricBase] Couldn't find prefab with name : <kind>" when the level lacks
    /// the kind, std::out_of_range when `level` is outside the table. [Limit: 0 <= level < level count]
    virtual const TemplateRef& Get(EFabricsName eFabricsName, int level) const = 0;
    /// The class the player has on `level`; std::out_of_range outside the table. [Limit: 0 <= level]
    virtual EPlayerClass GetPlayerClass(int level) const = 0;
    /// Every template `level` may build, each variant of each kind once, in table order; draws nothing.
    /// std::out_of_range outside the table. [Limit: 0 <= level < level count]
    virtual std::vector<TemplateRef> LevelTemplates(int level) const = 0;
};

/// The asset behind IFabricPrefabsBase; read-only once loaded.
class FabricBase final : public IFabricPrefabsBase {
public:
    /// One kind of object on one level and its variants.
    struct Prefab {
        /// The kind.
        EFabricsName Name = EFabricsName::Tile;
        /// Interchangeable variants; at least one.
        std::vector<TemplateRef> Templates;
    };

    /// What one level builds.
    struct LevelPrefabs {
        /// The level's name for editing; no game code reads it.
        std::string nameEvolution;
        /// The class the player has on this level.
        EPlayerClass playerClass = EPlayerClass::Melee;
        /// The level's templates by kind; the first entry of a kind wins.
        std::vector<FabricBase::Prefab> Prefab;
    };

    /// Indexed by level; at least kLevelCount entries.
    std::vector<LevelPrefabs> levels;

    const TemplateRef& Get(EFabricsName eFabricsName, int level) const override;
    EPlayerClass GetPlayerClass(int level) const override;
    std::vector<TemplateRef> LevelTemplates(int level) const override;

private:
    const LevelPrefabs& Level(int level) const;
};

}  // namespace sixages::game
