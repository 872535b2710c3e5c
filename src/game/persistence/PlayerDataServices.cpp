/*
 * Keeps the latest progress and settings records in memory over their stores: progress is loaded
 * once and then served from the cache, while settings are read again at every request.
 */
#include "game/persistence/PlayerDataServices.h"

namespace sixages::game {

std::shared_ptr<CommonPlayerData> CommonPlayerDataService::GetData() {
    if (_cachedData == nullptr) {
        _cachedData = _dao->Load();
    }
    // An empty store gives null, so defaults are cached here; they reach the store only through
    // Save.
    if (_cachedData == nullptr) {
        _cachedData = std::make_shared<CommonPlayerData>();
    }
    return _cachedData;
}

void CommonPlayerDataService::Save(std::shared_ptr<CommonPlayerData> value) {
    _cachedData = std::move(value);
    _dao->Save(*_cachedData);
}

void CommonPlayerDataService::Remove() {
    _cachedData = nullptr;
    _dao->Remove();
}

std::shared_ptr<PlayerSettings> PlayerSettingsService::GetPlayerSettings() {
    _playerSettings = _dao->Load();
    return _playerSettings;
}

void PlayerSettingsService::SaveSettings(std::shared_ptr<PlayerSettings> settings) {
    _playerSettings = std::move(settings);
    _dao->Save(*_playerSettings);
}

}  // namespace sixages::game
