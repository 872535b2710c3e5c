#pragma once
/// GeoLocationService: the player's rough location by IP, fetched from a configured service and kept in
/// the preferences for a number of hours.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/support/net/LocationVo.h"
#include "game/support/net/WebRequester.h"

namespace sixages::game {

class IDateTimeService;
class IPlayerPrefsManager;

/// Looks the location up.
class IGeoLocationService {
public:
    virtual ~IGeoLocationService() = default;
    /// Calls `callback` with the stored answer while it is fresh, else with a new one once fetched; a
    /// failed fetch only logs.
    virtual void RetrieveLocation(std::function<void(LocationVo)> callback) = 0;
};

/// The answer is stored as JSON under "GeoLoc" with its fetch time. The service address is a setting with
/// no default: while it is empty nothing is contacted; it must be https (or http on loopback). Main thread.
class GeoLocationService final : public IGeoLocationService {
public:
    /// The preference key of the stored answer.
    static constexpr const char* GEO_LOCATION_KEY = "GeoLoc";

    /// `hoursUpdateInterval` is how long a stored answer is used [Units: h] [Limit: >= 0]; `geoLocUrlApi`
    /// the service address (empty: none). std::invalid_argument for a negative interval.
    GeoLocationService(std::int64_t hoursUpdateInterval,
                       std::shared_ptr<IPlayerPrefsManager> playerPrefsManager,
                       std::shared_ptr<IWebRequester<LocationVo>> webRequester,
                       std::shared_ptr<IDateTimeService> dateTimeService, std::string geoLocUrlApi);

    /// A stored answer at most hoursUpdateInterval × 3600 s old is used; otherwise a new one is fetched,
    /// stamped with the current time, stored, saved and handed over. A failure logs the error
    /// "[GeoLocationService] Retrieve location: <error>" and does not call back; so does a stored answer
    /// that is not a LocationVo, which is then fetched again.
    void RetrieveLocation(std::function<void(LocationVo)> callback) override;

private:
    bool UseStored(const std::function<void(LocationVo)>& callback);
    void Fetch(std::function<void(LocationVo)> callback);

    std::int64_t _hoursUpdateInterval;
    std::shared_ptr<IPlayerPrefsManager> _playerPrefsManager;
    std::shared_ptr<IWebRequester<LocationVo>> _webRequester;
    std::shared_ptr<IDateTimeService> _dateTimeService;
    std::string _geoLocUrlApi;
};

}  // namespace sixages::game
