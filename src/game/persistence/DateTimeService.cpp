// The local offset comes from localtime_r's tm_gmtoff: the standard library's time-zone database is not
// available in this toolchain.
#include "game/persistence/DateTimeService.h"

#include <ctime>

namespace sixages::game {

DateTimeOffset DateTimeService::UtcNow() const {
    return {std::chrono::system_clock::now(), std::chrono::minutes(0)};
}

DateTimeOffset DateTimeService::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {now, std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff))};
}

}  // namespace sixages::game
