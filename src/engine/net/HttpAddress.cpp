// The address is split by libcurl's own parser, so the host checked here is the host libcurl connects
// to: a hand-written split could read "https://a@b" or "http://127.0.0.1.evil" differently from it.
#include "engine/net/HttpAddress.h"

#include <curl/curl.h>

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "engine/net/CurlUrl.h"
#include "engine/net/RedactedUrl.h"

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

bool HttpAddress::IsLoopback() const {
    if (Host == "localhost" || Host == "[::1]")
        return true;
    in_addr address{};
    return inet_pton(AF_INET, Host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24u) == 127u;
}

std::optional<std::string> HttpAddress::Refusal(std::string_view url) {
    const auto address = Parse(url);
    if (!address)
        return "refused \"" + RedactedUrl(url) + "\": not an absolute URL";
    if (address->Scheme == "https" || (address->Scheme == "http" && address->IsLoopback()))
        return std::nullopt;
    return "refused \"" + RedactedUrl(url) + "\": only https addresses (or http on this machine) are fetched";
}

}  // namespace sixages
