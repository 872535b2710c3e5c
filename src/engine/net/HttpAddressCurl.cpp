// libcurl's own URL parser splits the address the desktop's transfers connect to.
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/net/HttpAddress.h"

namespace sixages {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::optional<std::string> Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK)
        return std::nullopt;
    std::string value(text);
    curl_free(text);
    std::ranges::transform(value, value.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value;
}

}  // namespace

std::optional<HttpAddress> HttpAddress::Parse(std::string_view url) {
    std::unique_ptr<CURLU, UrlDeleter> handle(curl_url());
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    auto scheme = Part(handle.get(), CURLUPART_SCHEME);
    auto host = Part(handle.get(), CURLUPART_HOST);
    if (!scheme || !host)
        return std::nullopt;
    return HttpAddress{std::move(*scheme), std::move(*host)};
}

}  // namespace sixages
