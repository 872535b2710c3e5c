#pragma once
/// UrlSplit: an address split by the platform's URL parser into the parts a message may show.

#include <optional>
#include <string>
#include <string_view>

namespace sixages::detail {

/// The parts of an address that RedactedUrl keeps.
struct SplitAddress {
    /// "scheme://host[:port]/path", without user information, query or fragment.
    std::string address;
    /// The query without its "?", when the address has one.
    std::optional<std::string> query;
};

/// `url` split by libcurl's parser on the desktop, the browser's on the web; nullopt when it cannot parse it.
std::optional<SplitAddress> SplitUrl(std::string_view url);

}  // namespace sixages::detail
