// libcurl's parser, with schemes it does not fetch accepted too: any absolute address is split.
#include "engine/net/CurlUrl.h"
#include "engine/net/UrlSplit.h"

namespace sixages::detail {

std::optional<SplitAddress> SplitUrl(std::string_view url) {
    CurlUrl handle(curl_url());
    const std::string text(url);
    // Without a parsed address the caller gets nullopt, and RedactedUrl falls back to ByHand.
    if (!handle ||
        curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    const auto scheme = CurlUrlPart(handle.get(), CURLUPART_SCHEME);
    if (!scheme)
        return std::nullopt;
    std::string address = *scheme + "://" + CurlUrlPart(handle.get(), CURLUPART_HOST).value_or("");
    if (const auto port = CurlUrlPart(handle.get(), CURLUPART_PORT))
        address += ":" + *port;
    address += CurlUrlPart(handle.get(), CURLUPART_PATH).value_or("");
    // The query still holds its values here; RedactedUrl masks them, so it must not reach a
    // message directly.
    return SplitAddress{std::move(address), CurlUrlPart(handle.get(), CURLUPART_QUERY)};
}

}  // namespace sixages::detail
