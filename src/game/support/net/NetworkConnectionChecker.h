#pragma once
/// NetworkConnectionChecker: whether the network answers, asked of a configured echo endpoint.

#include <functional>
#include <string>

namespace sixages::game {

/// One GET of the probe address.
class NetworkConnectionChecker {
public:
    /// GETs `probeUrl` (a setting with no default; https, or http on loopback) and calls `success` for a
    /// 200 answer, `fail` for anything else: no address, a refused one, a connection error, an error or
    /// other status. Empty callbacks are skipped; both run on the main thread.
    static void Check(const std::string& probeUrl, std::function<void()> success, std::function<void()> fail);
};

}  // namespace sixages::game
