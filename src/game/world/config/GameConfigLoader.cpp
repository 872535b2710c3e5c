// Every field of the game config may be left out and keeps the value a new asset starts with, so an asset
// only states what it changes. Misspelt fields are refused rather than ignored, since they would otherwise
// fall back to a default without a word.
//
// The per-tile counts are bounds of a draw whose upper end is exclusive, and a level's pools hold ten times
// the upper bound. A minimum above its maximum would make every tile take the minimum and could empty a
// pool, so it is refused here instead of failing in the middle of play. Every count has a ceiling, since pools
// and quests are sized from them (a million enemies per tile is gigabytes of pool), and the speeds and sizes
// that divide or scale the game must be positive.
#include <string>
#include <string_view>
#include <vector>

#include "game/world/config/ConfigFile.h"
#include "game/world/config/ConfigLoaders.h"
#include "game/world/config/GameConfig.h"

namespace sixages::game {
namespace {

PlayerConfig ReadPlayer(const JsonCursor& node) {
    node.AllowOnly({"movingSpeed", "startPlayerPositionY", "cameraStartPosition", "cameraStartRotation"});
    PlayerConfig config;
    if (const auto speed = node.Find("movingSpeed")) {
        config.movingSpeed = speed->Positive();
    }
    config.startPlayerPositionY = node.Or("startPlayerPositionY", config.startPlayerPositionY);
    config.cameraStartPosition = node.Or("cameraStartPosition", config.cameraStartPosition);
    config.cameraStartRotation = node.Or("cameraStartRotation", config.cameraStartRotation);
    return config;
}

PostProcessProfile ReadPost(const JsonCursor& node) {
    node.AllowOnly({"tint", "saturation", "contrast", "exposure", "vignette", "fogColor", "fogDensity"});
    PostProcessProfile profile;
    profile.tint = node.Or("tint", profile.tint);
    profile.saturation = node.Or("saturation", profile.saturation);
    profile.contrast = node.Or("contrast", profile.contrast);
    profile.exposure = node.Or("exposure", profile.exposure);
    profile.vignette = node.Or("vignette", profile.vignette);
    profile.fogColor = node.Or("fogColor", profile.fogColor);
    profile.fogDensity = node.Or("fogDensity", profile.fogDensity);
    return profile;
}

int ReadCount(const JsonCursor& node, int maximum) {
    const int count = node.Integer();
    if (count < 0) {
        node.Fail("must not be negative");
    }
    if (count > maximum) {
        node.Fail(std::to_string(count) + " is above the limit of " + std::to_string(maximum));
    }
    return count;
}

void OptionalCounts(const JsonCursor& node, std::string_view name, std::vector<int>& field, int maximum) {
    if (const auto list = node.Find(name)) {
        field = EachLevel(*list, [maximum](const JsonCursor& count) { return ReadCount(count, maximum); });
    }
}

struct CountBounds {
    std::string_view minName;
    std::vector<int>* min;
    std::string_view maxName;
    std::vector<int>* max;
};

void ReadBounds(const JsonCursor& node, const CountBounds& bounds) {
    OptionalCounts(node, bounds.minName, *bounds.min, kMaxPerTile);
    OptionalCounts(node, bounds.maxName, *bounds.max, kMaxPerTile);
    for (std::size_t level = 0; level < bounds.min->size() && level < bounds.max->size(); ++level) {
        const int min = (*bounds.min)[level];
        const int max = (*bounds.max)[level];
        if (min > max) {
            const std::string at = "[" + std::to_string(level) + "] = ";
            node.Fail(std::string(bounds.minName) + at + std::to_string(min) + " is above " +
                      std::string(bounds.maxName) + at + std::to_string(max));
        }
    }
}

EnvironmentConfig ReadEnvironment(const JsonCursor& node) {
    node.AllowOnly({"minPickablePerTile", "maxPickablePerTile", "minEnemyPerTile", "maxEnemyPerTile",
                    "minGrassPerTile", "maxGrassPerTile", "post"});
    EnvironmentConfig config;
    ReadBounds(node, {"minPickablePerTile", &config.minPickablePerTile, "maxPickablePerTile",
                      &config.maxPickablePerTile});
    ReadBounds(node,
               {"minEnemyPerTile", &config.minEnemyPerTile, "maxEnemyPerTile", &config.maxEnemyPerTile});
    ReadBounds(node,
               {"minGrassPerTile", &config.minGrassPerTile, "maxGrassPerTile", &config.maxGrassPerTile});
    if (const auto post = node.Find("post")) {
        config.post = EachLevel(*post, ReadPost);
    }
    return config;
}

UIConfig ReadUI(const JsonCursor& node) {
    node.AllowOnly({"stickDeviation", "maxResource", "maxKilledEnemies"});
    UIConfig config;
    if (const auto deviation = node.Find("stickDeviation")) {
        config.stickDeviation = deviation->Positive();
    }
    OptionalCounts(node, "maxResource", config.maxResource, kMaxQuestTarget);
    OptionalCounts(node, "maxKilledEnemies", config.maxKilledEnemies, kMaxQuestTarget);
    return config;
}

}  // namespace

GameConfig LoadGameConfig(const std::filesystem::path& assetsRoot) {
    const ConfigFile file(assetsRoot, "config/GameConfig.json");
    const JsonCursor root = file.Root();
    root.AllowOnly({"playerConfig", "environmentConfig", "uiConfig"});
    GameConfig config;
    if (const auto player = root.Find("playerConfig")) {
        config.playerConfig = ReadPlayer(*player);
    }
    if (const auto environment = root.Find("environmentConfig")) {
        config.environmentConfig = ReadEnvironment(*environment);
    }
    if (const auto ui = root.Find("uiConfig")) {
        config.uiConfig = ReadUI(*ui);
    }
    return config;
}

}  // namespace sixages::game
