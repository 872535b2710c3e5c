// Addresses carry secrets in their user information ("user:password@") and their query ("?key=..."), and
// error texts end up in logs that players paste into bug reports. The platform's URL parser splits the
// address (UrlSplit), so the host kept is the one the transfer connects to; text it cannot parse is cut by
// hand with the same rules, erring on the side of leaving out.
#include "engine/net/RedactedUrl.h"

#include <algorithm>
#include <optional>

#include "engine/net/UrlSplit.h"

namespace sixages {
namespace {

constexpr std::string_view kMask = "***";

// "a=1&b&c=" → "a=***&***&c=": names stay, values go; a bare item may itself be a token.
std::string MaskedQuery(std::string_view query) {
    std::string out;
    std::size_t start = 0;
    while (start <= query.size()) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        const std::string_view item = query.substr(start, end - start);
        if (start > 0)
            out += '&';
        if (const std::size_t eq = item.find('='); eq != std::string_view::npos) {
            out.append(item.substr(0, eq + 1));
            if (eq + 1 < item.size())
                out.append(kMask);
        } else if (!item.empty()) {
            out.append(kMask);
        }
        start = end + 1;
    }
    return out;
}

std::string WithQuery(std::string address, const std::optional<std::string>& query) {
    if (query)
        address += "?" + MaskedQuery(*query);
    return address;
}

std::string ByHand(std::string_view url) {
    const std::size_t fragment = std::min(url.find('#'), url.size());
    url = url.substr(0, fragment);
    std::optional<std::string> query;
    if (const std::size_t mark = url.find('?'); mark != std::string_view::npos) {
        query = std::string(url.substr(mark + 1));
        url = url.substr(0, mark);
    }
    std::string address(url);
    const std::size_t separator = address.find("://");
    const std::size_t authority = separator == std::string::npos ? 0 : separator + 3;
    const std::size_t authorityEnd = std::min(address.find('/', authority), address.size());
    if (const std::size_t at = address.rfind('@', authorityEnd); at != std::string::npos && at >= authority)
        address.erase(authority, at + 1 - authority);
    return WithQuery(std::move(address), query);
}

}  // namespace

std::string RedactedUrl(std::string_view url) {
    if (auto parsed = detail::SplitUrl(url))
        return WithQuery(std::move(parsed->address), parsed->query);
    return ByHand(url);
}

}  // namespace sixages
