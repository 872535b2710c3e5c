// The parts travel as one text, joined by newlines, which an address parsed by the browser cannot hold
// (the parser drops them or percent-encodes them).
#include "engine/net/BrowserUrl.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace sixages::detail {
namespace {

EM_JS(char*, SplitWithBrowser, (const char* url), {
    try {
        const parsed = new URL(UTF8ToString(url));
        const parts =
            [ parsed.protocol.slice(0, -1), parsed.hostname, parsed.host, parsed.pathname, parsed.search ];
        return stringToNewUTF8(parts.join("\n"));
    } catch (error) {
        return 0;
    }
});

struct FreeText {
    void operator()(char* text) const { std::free(text); }
};

}  // namespace

std::optional<BrowserUrl> ParseBrowserUrl(std::string_view url) {
    const std::string text(url);
    const std::unique_ptr<char, FreeText> joined(SplitWithBrowser(text.c_str()));
    if (!joined) {
        return std::nullopt;
    }
    std::array<std::string, 5> parts;
    std::string_view rest(joined.get());
    for (std::string& part : parts) {
        const std::size_t end = rest.find('\n');
        part = std::string(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return BrowserUrl{parts[0], parts[1], parts[2], parts[3], parts[4]};
}

}  // namespace sixages::detail
