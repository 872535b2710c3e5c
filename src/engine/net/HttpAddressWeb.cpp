// The browser's own URL parser (the one its fetch uses) splits the address; it gives the scheme and the host
// name in lower case already.
#include "engine/net/BrowserUrl.h"
#include "engine/net/HttpAddress.h"

namespace sixages {

std::optional<HttpAddress> HttpAddress::Parse(std::string_view url) {
    auto parsed = detail::ParseBrowserUrl(url);
    if (!parsed || parsed->scheme.empty() || parsed->hostname.empty()) {
        return std::nullopt;
    }
    return HttpAddress{std::move(parsed->scheme), std::move(parsed->hostname)};
}

}  // namespace sixages
