// The address is split by the parser of the platform's HTTP back end (HttpAddress<Platform>.cpp), so the
// host checked here is the host the transfer connects to: a hand-written split could read "https://a@b" or
// "http://127.0.0.1.evil" differently from it.
#include "engine/net/HttpAddress.h"

#include <arpa/inet.h>

#include <algorithm>

namespace sixages {
namespace {

constexpr std::string_view kMask = "***";

// The query with every value (and every bare item) replaced by the mask, names kept.
std::string MaskQuery(std::string_view query) {
    std::string out;
    while (true) {
        const std::size_t end = query.find('&');
        const std::string_view item = query.substr(0, end);
        const std::size_t equals = item.find('=');
        out += equals == std::string_view::npos
                   ? std::string(kMask)
                   : std::string(item.substr(0, equals + 1)) + std::string(kMask);
        if (end == std::string_view::npos)
            return out;
        out += '&';
        query.remove_prefix(end + 1);
    }
}

}  // namespace

bool HttpAddress::IsLoopback() const {
    if (Host == "localhost" || Host == "[::1]")
        return true;
    in_addr address{};
    return inet_pton(AF_INET, Host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24u) == 127u;
}

std::optional<std::string> HttpAddress::Refusal(std::string_view url) {
    const auto address = Parse(url);
    if (!address)
        return "refused \"" + ForLog(url) + "\": not an absolute URL";
    if (address->Scheme == "https" || (address->Scheme == "http" && address->IsLoopback()))
        return std::nullopt;
    return "refused \"" + ForLog(url) + "\": only https addresses (or http on this machine) are fetched";
}

std::string HttpAddress::ForLog(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    const std::size_t authorityStart = schemeEnd == std::string_view::npos ? 0 : schemeEnd + 3;
    const std::size_t authorityEnd = std::min(url.find_first_of("/?#", authorityStart), url.size());
    std::string_view authority = url.substr(authorityStart, authorityEnd - authorityStart);
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    std::string out = std::string(url.substr(0, authorityStart)) + std::string(authority);
    std::string_view rest = url.substr(authorityEnd);
    const std::size_t hash = rest.find('#');
    const std::string_view beforeFragment = rest.substr(0, hash);
    const std::size_t question = beforeFragment.find('?');
    out += beforeFragment.substr(0, question);
    if (question != std::string_view::npos)
        out += "?" + MaskQuery(beforeFragment.substr(question + 1));
    if (hash != std::string_view::npos)
        out += "#" + std::string(kMask);
    return out;
}

}  // namespace sixages
