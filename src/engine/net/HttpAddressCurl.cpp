// libcurl's own URL parser splits the address the desktop's transfers connect to.
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "engine/net/CurlUrl.h"
#include "engine/net/HttpAddress.h"

namespace sixages {
namespace {

// A part in lower case (schemes and host names compare without case).
std::optional<std::string> Part(CURLU* url, CURLUPart part) {
    auto value = detail::CurlUrlPart(url, part);
    if (value) {
        std::ranges::transform(*value, value->begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    return value;
}

}  // namespace

std::optional<HttpAddress> HttpAddress::Parse(std::string_view url) {
    detail::CurlUrl handle(curl_url());
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    auto scheme = Part(handle.get(), CURLUPART_SCHEME);
    auto host = Part(handle.get(), CURLUPART_HOST);
    if (!scheme || !host)
        return std::nullopt;
    return HttpAddress{std::move(*scheme), std::move(*host)};
}

}  // namespace sixages
