#pragma once
/// GameConfig: the player, environment and UI numbers of the game, with the values a new asset starts with.

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/PostProcessProfile.h"
#include "game/world/config/ConfigEnums.h"

namespace sixages::game {

/// Ceiling of every per-tile count of EnvironmentConfig; a level's pool holds ten times its maximum.
inline constexpr int kMaxPerTile = 100;
/// Ceiling of every quest target of UIConfig.
inline constexpr int kMaxQuestTarget = 100000;

/// The player's numbers.
struct PlayerConfig {
    /// Walking speed. [Units: world units per second] [Limit: > 0]
    float movingSpeed = 2.0f;
    /// Start height of the player; no game code reads it. [Units: world]
    float startPlayerPositionY = 0.9f;
    /// Camera position relative to the player after the intro. [Units: world]
    Vector3 cameraStartPosition{0.0f, 6.0f, -3.0f};
    /// Camera rotation at the end of the intro. [Units: Euler degrees]
    Vector3 cameraStartRotation{50.0f, 0.0f, 0.0f};

    friend bool operator==(const PlayerConfig&, const PlayerConfig&) = default;
};

/// How many objects a new tile gets and how each level looks; every array is indexed by level.
struct EnvironmentConfig {
    /// Lower bound (inclusive) of the pickables drawn for a new tile. [Limit: 0..kMaxPerTile]
    std::vector<int> minPickablePerTile = std::vector<int>(kLevelCount, 0);
    /// Upper bound (exclusive) of that draw; ten times it is the pickable pool. [Limit: min..kMaxPerTile]
    std::vector<int> maxPickablePerTile = std::vector<int>(kLevelCount, 0);
    /// Lower bound (inclusive) of the enemies drawn for a new tile. [Limit: 0..kMaxPerTile]
    std::vector<int> minEnemyPerTile = std::vector<int>(kLevelCount, 0);
    /// Upper bound (exclusive) of that draw; ten times it is the enemy pool. [Limit: min..kMaxPerTile]
    std::vector<int> maxEnemyPerTile = std::vector<int>(kLevelCount, 0);
    /// Lower bound (inclusive) of the grass tufts drawn for a new tile. [Limit: 0..kMaxPerTile]
    std::vector<int> minGrassPerTile = std::vector<int>(kLevelCount, 0);
    /// Upper bound (exclusive) of that draw; ten times it is the grass pool. [Limit: min..kMaxPerTile]
    std::vector<int> maxGrassPerTile = std::vector<int>(kLevelCount, 0);
    /// The post-processing profile of each level; neutral by default.
    std::vector<PostProcessProfile> post = std::vector<PostProcessProfile>(kLevelCount);

    friend bool operator==(const EnvironmentConfig&, const EnvironmentConfig&) = default;
};

/// The numbers of the touch controls and of the level quests.
struct UIConfig {
    /// Distance of the joystick knob from the touch-down point. [Units: screen pixels] [Limit: > 0]
    float stickDeviation = 20.0f;
    /// Resources each level's quest asks for, by level. [Limit: 0..kMaxQuestTarget]
    std::vector<int> maxResource{10, 15, 20, 25, 30, 50};
    /// Knocked-out enemies each level's quest asks for, by level. [Limit: 0..kMaxQuestTarget]
    std::vector<int> maxKilledEnemies{5, 7, 10, 15, 20, 50};

    /// The resources the quest of `level` asks for; std::out_of_range outside the levels.
    int ResourceTarget(int level) const { return maxResource.at(static_cast<std::size_t>(level)); }
    /// The knock-outs the quest of `level` asks for; std::out_of_range outside the levels.
    int KillTarget(int level) const { return maxKilledEnemies.at(static_cast<std::size_t>(level)); }

    friend bool operator==(const UIConfig&, const UIConfig&) = default;
};

/// The player, environment and UI numbers; each accessor returns the same record on every call.
class IGameConfig {
public:
    virtual ~IGameConfig() = default;

    /// The player's numbers.
    virtual const PlayerConfig& GetPlayerConfig() const = 0;
    /// The per-level tile contents and looks.
    virtual const EnvironmentConfig& GetEnvironmentConfig() const = 0;
    /// The touch-control and quest numbers.
    virtual const UIConfig& GetUIConfig() const = 0;
};

/// The asset behind IGameConfig; read-only once loaded.
class GameConfig final : public IGameConfig {
public:
    /// The player's numbers.
    PlayerConfig playerConfig;
    /// The per-level tile contents and looks.
    EnvironmentConfig environmentConfig;
    /// The touch-control and quest numbers.
    UIConfig uiConfig;

    const PlayerConfig& GetPlayerConfig() const override { return playerConfig; }
    const EnvironmentConfig& GetEnvironmentConfig() const override { return environmentConfig; }
    const UIConfig& GetUIConfig() const override { return uiConfig; }
};

}  // namespace sixages::game
