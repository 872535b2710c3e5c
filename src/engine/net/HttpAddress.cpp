// The address is split by the parser of the platform's HTTP back end (HttpAddress<Platform>.cpp), so the
// host checked here is the host the transfer connects to: a hand-written split could read "https://a@b" or
// "http://127.0.0.1.evil" differently from it.
#include "engine/net/HttpAddress.h"

#include <arpa/inet.h>

#include <optional>
#include <string>

#include "engine/net/RedactedUrl.h"

namespace sixages {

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
