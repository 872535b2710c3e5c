// The browser's own URL parser (the one its fetch uses) splits the address: its protocol without the colon
// and its host name, both lower-case, IPv6 in brackets. Workers have it too, so it runs on the calling
// thread.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

#include "engine/net/HttpAddress.h"

namespace sixages {
namespace {

// "scheme host" of `url`, or null when it is not an absolute URL; freed by the caller.
EM_JS(char*, ParseWithBrowser, (const char* url), {
    try {
        const parsed = new URL(UTF8ToString(url));
        return stringToNewUTF8(parsed.protocol.slice(0, -1).toLowerCase() + " " +
                               parsed.hostname.toLowerCase());
    } catch (error) {
        return 0;
    }
});

struct FreeText {
    void operator()(char* text) const { std::free(text); }
};

}  // namespace

std::optional<HttpAddress> HttpAddress::Parse(std::string_view url) {
    const std::string text(url);
    const std::unique_ptr<char, FreeText> parts(ParseWithBrowser(text.c_str()));
    if (!parts) {
        return std::nullopt;
    }
    const std::string_view split(parts.get());
    const std::size_t blank = split.find(' ');
    if (blank == std::string_view::npos || blank == 0 || blank + 1 == split.size()) {
        return std::nullopt;
    }
    return HttpAddress{std::string(split.substr(0, blank)), std::string(split.substr(blank + 1))};
}

}  // namespace sixages
