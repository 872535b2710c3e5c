// The browser's URL parser: "protocol//host" (host with its port, if any) and the path; the query comes
// after a newline, with its "?", when it is not empty.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

#include "engine/net/UrlSplit.h"

namespace sixages::detail {
namespace {

EM_JS(char*, SplitWithBrowser, (const char* url), {
    try {
        const parsed = new URL(UTF8ToString(url));
        return stringToNewUTF8(parsed.protocol + "//" + parsed.host + parsed.pathname + "\n" + parsed.search);
    } catch (error) {
        return 0;
    }
});

struct FreeText {
    void operator()(char* text) const { std::free(text); }
};

}  // namespace

std::optional<SplitAddress> SplitUrl(std::string_view url) {
    const std::string text(url);
    const std::unique_ptr<char, FreeText> parts(SplitWithBrowser(text.c_str()));
    if (!parts) {
        return std::nullopt;
    }
    const std::string_view split(parts.get());
    const std::size_t newline = split.find('\n');
    SplitAddress address{std::string(split.substr(0, newline)), std::nullopt};
    if (newline + 1 < split.size()) {
        address.query = std::string(split.substr(newline + 2));  // after the "?"
    }
    return address;
}

}  // namespace sixages::detail
