// The address has no built-in default: a third-party service would learn the player's address without
// the player having chosen it. A stored answer that does not decode is logged and fetched again rather
// than thrown into the caller's frame, which could otherwise never get past it.
#include "game/support/net/GeoLocationService.h"

#include <chrono>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/persistence/DateTimeService.h"
#include "game/persistence/IPlayerPrefsManager.h"

namespace sixages::game {
namespace {

constexpr const char* kLogPrefix = "[GeoLocationService] Retrieve location: ";
constexpr std::int64_t kSecondsPerHour = 3600;

std::int64_t NowSeconds(const IDateTimeService& clock) {
    return std::chrono::duration_cast<std::chrono::seconds>(clock.UtcNow().Utc.time_since_epoch()).count();
}

}  // namespace

GeoLocationService::GeoLocationService(std::int64_t hoursUpdateInterval,
                                       std::shared_ptr<IPlayerPrefsManager> playerPrefsManager,
                                       std::shared_ptr<IWebRequester<LocationVo>> webRequester,
                                       std::shared_ptr<IDateTimeService> dateTimeService,
                                       std::string geoLocUrlApi)
    : _hoursUpdateInterval(hoursUpdateInterval),
      _playerPrefsManager(std::move(playerPrefsManager)),
      _webRequester(std::move(webRequester)),
      _dateTimeService(std::move(dateTimeService)),
      _geoLocUrlApi(std::move(geoLocUrlApi)) {
    if (hoursUpdateInterval < 0 ||
        hoursUpdateInterval > std::numeric_limits<std::int64_t>::max() / kSecondsPerHour)
        throw std::invalid_argument("[GeoLocationService] hoursUpdateInterval out of range: " +
                                    std::to_string(hoursUpdateInterval));
}

void GeoLocationService::RetrieveLocation(std::function<void(LocationVo)> callback) {
    if (!UseStored(callback))
        Fetch(std::move(callback));
}

bool GeoLocationService::UseStored(const std::function<void(LocationVo)>& callback) {
    if (!_playerPrefsManager->HasKey(GEO_LOCATION_KEY))
        return false;
    LocationVo stored;
    try {
        stored = nlohmann::json::parse(_playerPrefsManager->GetValue<std::string>(GEO_LOCATION_KEY))
                     .get<LocationVo>();
    } catch (const nlohmann::json::exception& error) {
        Log::Error(std::string(kLogPrefix) + "the stored " + GEO_LOCATION_KEY +
                   " is not a location: " + error.what());
        return false;
    }
    // Written so that no subtraction can overflow, whatever the stored time.
    if (stored.TimestampSec < NowSeconds(*_dateTimeService) - _hoursUpdateInterval * kSecondsPerHour)
        return false;
    if (callback)
        callback(std::move(stored));
    return true;
}

void GeoLocationService::Fetch(std::function<void(LocationVo)> callback) {
    if (_geoLocUrlApi.empty()) {
        Log::Error(std::string(kLogPrefix) + "no service address is set");
        return;
    }
    // The answer may come after this service is gone: the callback holds what it needs by itself.
    _webRequester->Get(_geoLocUrlApi, [prefs = _playerPrefsManager, clock = _dateTimeService,
                                       callback = std::move(callback)](WebResponse<LocationVo> response) {
        if (!response.IsSuccess()) {
            Log::Error(kLogPrefix + response.Error);
            return;
        }
        response.Value.TimestampSec = NowSeconds(*clock);
        prefs->SetValue(GEO_LOCATION_KEY, nlohmann::json(response.Value).dump());
        prefs->Save();
        if (callback)
            callback(std::move(response.Value));
    });
}

}  // namespace sixages::game
