#pragma once
/// HttpAddress: which addresses the game may fetch from: https anywhere, plain http only on loopback.

#include <optional>
#include <string>
#include <string_view>

namespace sixages {

/// The parts of an address that decide whether it may be fetched.
struct HttpAddress {
    /// Lower-case scheme ("https").
    std::string Scheme;
    /// Host name or address, IPv6 in brackets ("[::1]").
    std::string Host;

    /// The address split by libcurl's parser; nullopt when it is not an absolute URL.
    static std::optional<HttpAddress> Parse(std::string_view url);
    /// Whether the host is "localhost", an address of 127.0.0.0/8 or "[::1]".
    bool IsLoopback() const;
    /// Why `url` may not be fetched, or nullopt when it may: it must be https, or http on loopback.
    static std::optional<std::string> Refusal(std::string_view url);
};

}  // namespace sixages
