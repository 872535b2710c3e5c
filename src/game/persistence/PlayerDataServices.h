#pragma once
/// Player-data services: the player's progress and settings, each cached over its plain store.

#include <memory>

#include "engine/di/Deps.h"
#include "game/persistence/IDao.h"
#include "game/persistence/PlayerSettings.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"

namespace sixages::game {

/// Progress, loaded on first use. The cached record is shared: a change to it is kept by calling Save.
class CommonPlayerDataService final : public ICommonPlayerDataService<CommonPlayerData> {
public:
    using Dependencies = di::Deps<IDao<CommonPlayerData>>;
    explicit CommonPlayerDataService(std::shared_ptr<IDao<CommonPlayerData>> dao) : _dao(std::move(dao)) {}

    /// The cache; on first use the stored record, or a new one with defaults when there is none.
    std::shared_ptr<CommonPlayerData> GetData() override;
    void Save(std::shared_ptr<CommonPlayerData> value) override;
    void Remove() override;

private:
    std::shared_ptr<IDao<CommonPlayerData>> _dao;
    std::shared_ptr<CommonPlayerData> _cachedData;
};

/// The player's settings; nothing in the game writes them yet.
class IPlayerSettingsService {
public:
    virtual ~IPlayerSettingsService() = default;
    /// The stored settings, read from the store at every call and cached; null when none are stored.
    virtual std::shared_ptr<PlayerSettings> GetPlayerSettings() = 0;
    /// Caches `settings` and writes them.
    virtual void SaveSettings(std::shared_ptr<PlayerSettings> settings) = 0;
};

/// IPlayerSettingsService over the settings store.
class PlayerSettingsService final : public IPlayerSettingsService {
public:
    using Dependencies = di::Deps<IDao<PlayerSettings>>;
    explicit PlayerSettingsService(std::shared_ptr<IDao<PlayerSettings>> dao) : _dao(std::move(dao)) {}

    std::shared_ptr<PlayerSettings> GetPlayerSettings() override;
    void SaveSettings(std::shared_ptr<PlayerSettings> settings) override;

private:
    std::shared_ptr<IDao<PlayerSettings>> _dao;
    std::shared_ptr<PlayerSettings> _playerSettings;
};

}  // namespace sixages::game
