#pragma once
/// CurlUrl: libcurl's URL parser behind two small helpers, for the net module's own sources only.

#include <curl/curl.h>

#include <memory>
#include <optional>
#include <string>

namespace sixages::detail {

/// Frees a parsed URL.
struct CurlUrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

/// A parsed URL handle.
using CurlUrl = std::unique_ptr<CURLU, CurlUrlDeleter>;

/// One part of a parsed URL as libcurl gives it; nullopt when the URL has no such part.
inline std::optional<std::string> CurlUrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) {
        return std::nullopt;
    }
    std::string value(text);
    curl_free(text);
    return value;
}

}  // namespace sixages::detail
