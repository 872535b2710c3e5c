#pragma once
/// FirstStartService: records the program's first start and when it happened, in the preferences.

#include <functional>
#include <memory>
#include <optional>

#include "engine/di/Deps.h"
#include "game/persistence/DateTimeService.h"
#include "game/persistence/IPlayerPrefsManager.h"

namespace sixages::game {

/// Keys "Game.FirstStart" (bool) and "Game.FirstStartTime" (UTC as "MM/dd/yyyy HH:mm:ss"). Main thread only.
class FirstStartService {
public:
    using Dependencies = di::Deps<IPlayerPrefsManager, IDateTimeService>;
    FirstStartService(std::shared_ptr<IPlayerPrefsManager> prefs, std::shared_ptr<IDateTimeService> dateTime);

    /// On the first call ever: marks the first start, calls `firstStartAction` (if given) and stores the
    /// current UTC time; on later calls sets the mark to false and keeps the time. Saves the preferences.
    void SaveFirstStart(const std::function<void()>& firstStartAction = {});
    /// The stored first-start time, read once and cached; none when it was never stored. Throws
    /// std::invalid_argument when the stored text is not a date and time of the form written.
    std::optional<DateTimeOffset> GetFirstStartTimeUtc();

private:
    std::shared_ptr<IPlayerPrefsManager> _prefs;
    std::shared_ptr<IDateTimeService> _dateTime;
    std::optional<DateTimeOffset> _firstStartTime;
};

}  // namespace sixages::game
