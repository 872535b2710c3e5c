// What a GET does on every platform around the platform's transfer (HttpTransfer): an address that may not
// be fetched is answered without any connection, and every answer reaches the caller through its
// dispatcher. Escaping is our own, the same on every platform: a percent sign not followed by two hex digits
// stays as it is.
#include "engine/net/Http.h"

#include <cctype>

#include "engine/net/HttpAddress.h"
#include "engine/net/HttpTransfer.h"
#include "engine/rx/MainThreadDispatcher.h"

namespace sixages {

void Http::Get(HttpRequest request, Completion done) {
    Get(std::move(request), std::move(done), MainThreadDispatcher::Main());
}

void Http::Get(HttpRequest request, Completion done, MainThreadDispatcher& dispatcher) {
    auto deliver = [done = std::move(done), &dispatcher](HttpResponse response) {
        dispatcher.Post([done, response = std::move(response)] {
            if (done)
                done(response);
        });
    };
    if (auto refusal = HttpAddress::Refusal(request.Url)) {
        deliver(HttpResponse{0, std::move(*refusal), {}});
        return;
    }
    detail::StartTransfer(std::move(request), std::move(deliver));
}

std::string Http::EscapeURL(std::string_view text) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 && byte < 0x80) {
            out += c;
        } else if (c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4u];
            out += kHex[byte & 0x0Fu];
        }
    }
    return out;
}

std::string Http::UnescapeURL(std::string_view text) {
    const auto hexValue = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int high = text[i] == '%' && i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
        if (low >= 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::size_t Http::InFlight() {
    return detail::RunningTransfers();
}

void Http::WaitForAll() {
    detail::WaitForTransfers();
}

}  // namespace sixages
