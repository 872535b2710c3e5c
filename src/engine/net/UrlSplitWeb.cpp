// The browser's URL parser: "scheme://host" (with its port, if any) and the path, and the query.
#include "engine/net/BrowserUrl.h"
#include "engine/net/UrlSplit.h"

namespace sixages::detail {

std::optional<SplitAddress> SplitUrl(std::string_view url) {
    const auto parsed = ParseBrowserUrl(url);
    if (!parsed) {
        return std::nullopt;
    }
    SplitAddress split{parsed->scheme + "://" + parsed->host + parsed->path, std::nullopt};
    if (!parsed->search.empty()) {
        split.query = parsed->search.substr(1);  // after the "?"
    }
    return split;
}

}  // namespace sixages::detail
