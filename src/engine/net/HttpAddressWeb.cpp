// The web's address split: the browser's own URL parser, the one its fetch uses, so the host checked is the
// host fetch connects to ("http://127.1" and "http://0x7f.0.0.1" both read as 127.0.0.1, user info is no
// part of the host). Scheme and host come back lower-case, an IPv6 host in brackets.
#include <emscripten/em_js.h>

#include <cstdlib>
#include <memory>

#include "engine/net/HttpAddress.h"

// The scheme and host of `url` as "scheme\nhost" in memory the caller frees, or null when it is no
// absolute URL with a host.
EM_JS_DEPS(sixages_url, "$UTF8ToString,$stringToNewUTF8");
EM_JS(char*, sixages_split_url, (const char* url), {
    try {
        const parsed = new URL(UTF8ToString(url));
        if (!parsed.hostname)
            return 0;
        return stringToNewUTF8(parsed.protocol.slice(0, -1) + "\n" + parsed.hostname);
    } catch (error) {
        return 0;
    }
});

namespace sixages {

std::optional<HttpAddress> HttpAddress::Parse(std::string_view url) {
    const std::unique_ptr<char, decltype(&std::free)> split(sixages_split_url(std::string(url).c_str()),
                                                            &std::free);
    if (!split)
        return std::nullopt;
    const std::string_view parts(split.get());
    const std::size_t newline = parts.find('\n');
    return HttpAddress{std::string(parts.substr(0, newline)), std::string(parts.substr(newline + 1))};
}

}  // namespace sixages
