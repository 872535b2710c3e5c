// A kind is found by walking the level's entries from the first, so an earlier duplicate always wins.
// The variant is drawn from the engine's one global generator, which keeps headless runs reproducible from
// their seed; every call draws again, so neighbours of one kind may differ.
#include "game/world/config/FabricBase.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Random.h"

namespace sixages::game {
namespace {

constexpr std::string_view kMissingKind = "[FabricBase] Couldn't find prefab with name : ";

}  // namespace

const TemplateRef& FabricBase::Get(EFabricsName eFabricsName, int level) const {
    const auto& kinds = Level(level).Prefab;
    const auto kind = std::ranges::find(kinds, eFabricsName, &Prefab::Name);
    if (kind == kinds.end()) {
        throw std::runtime_error(std::string(kMissingKind).append(ToString(eFabricsName)));
    }
    const int count = static_cast<int>(kind->Templates.size());
    return kind->Templates.at(static_cast<std::size_t>(Random::Range(0, count)));
}

EPlayerClass FabricBase::GetPlayerClass(int level) const {
    return Level(level).playerClass;
}

std::vector<TemplateRef> FabricBase::LevelTemplates(int level) const {
    std::vector<TemplateRef> templates;
    for (const Prefab& kind : Level(level).Prefab) {
        for (const TemplateRef& variant : kind.Templates) {
            if (std::ranges::find(templates, variant) == templates.end()) {
                templates.push_back(variant);
            }
        }
    }
    return templates;
}

const FabricBase::LevelPrefabs& FabricBase::Level(int level) const {
    if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) {
        throw std::out_of_range("[FabricBase] Level " + std::to_string(level) + " is outside the " +
                                std::to_string(levels.size()) + " levels");
    }
    return levels[static_cast<std::size_t>(level)];
}

}  // namespace sixages::game
