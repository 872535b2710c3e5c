#pragma once
/// Http: HTTP GET off the main thread with its answer delivered on the main thread, and URL escaping.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace sixages {

class MainThreadDispatcher;

/// One GET and its limits.
struct HttpRequest {
    /// Where to ask: an https address, or an http one on the loopback host (see HttpAddress).
    std::string Url;
    /// Longest wait for the connection, TLS included. [Units: ms] [Limit: > 0]
    std::chrono::milliseconds ConnectTimeout{5000};
    /// Longest time for the whole transfer. [Units: ms] [Limit: > 0]
    std::chrono::milliseconds Timeout{15000};
    /// Largest body kept; a longer one is cut off and reported as an error. [Units: bytes] [Limit: > 0]
    std::size_t MaxBodyBytes = 1024 * 1024;
};

/// What a GET came to.
struct HttpResponse {
    /// The answer's status code; 0 when no answer arrived.
    std::int64_t StatusCode = 0;
    /// Why the request failed (a refused address, a connection error, a timeout, an over-long body, an
    /// error status "HTTP <code>"), naming the address only as RedactedUrl gives it; empty on success.
    std::string Error;
    /// The body text; empty after a failure.
    std::string Body;

    /// Whether the request failed.
    bool IsError() const { return !Error.empty(); }
};

/// Transfers run on a thread each, several at once; TLS peer and host checks stay on, protocols and
/// redirects are limited to https (and http for the loopback address itself), at most 5 redirects, never
/// through a proxy for the loopback host. Nothing throws into the caller's frame: every failure is a
/// response with Error set.
class Http {
public:
    /// Called on the main thread with the outcome.
    using Completion = std::function<void(const HttpResponse&)>;

    /// Starts `request` and hands its response to `done` through `dispatcher` (the frame loop's by
    /// default). An address that HttpAddress refuses is answered the same way without any connection.
    static void Get(HttpRequest request, Completion done);
    static void Get(HttpRequest request, Completion done, MainThreadDispatcher& dispatcher);

    /// Percent-encodes every byte except ASCII letters, digits and "-._~"; a blank becomes "%20".
    static std::string EscapeURL(std::string_view text);
    /// Decodes %XX sequences; "+" stays "+".
    static std::string UnescapeURL(std::string_view text);

    /// Number of transfers still running. Any thread.
    static std::size_t InFlight();
    /// Waits for every running transfer to end (their completions still go to their dispatchers).
    static void WaitForAll();
};

}  // namespace sixages
