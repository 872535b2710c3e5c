#pragma once
/// BrowserUrl: an address split by the browser's URL parser (the one its fetch uses). Web build only.

#include <optional>
#include <string>
#include <string_view>

namespace sixages::detail {

/// The parts of a parsed address, as the browser's URL object gives them.
struct BrowserUrl {
    /// Lower-case scheme without its colon ("https").
    std::string scheme;
    /// Lower-case host name, IPv6 in brackets, without the port.
    std::string hostname;
    /// The host name with ":port" when the address names a port other than the scheme's default.
    std::string host;
    /// The path, "/" at least for http and https.
    std::string path;
    /// The query with its "?", empty when there is none or it is empty.
    std::string search;
};

/// `url` split by the browser; nullopt when it is not an absolute URL. Any thread (workers have the parser).
std::optional<BrowserUrl> ParseBrowserUrl(std::string_view url);

}  // namespace sixages::detail
