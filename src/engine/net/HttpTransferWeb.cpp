// The web's transfers: the browser's fetch, started on the calling thread and answered through its event
// loop (which the frame loop returns to every frame), so nothing here blocks. The native limits hold:
// the address was checked before (https, or http on loopback); "connecting" ends when the answer's headers
// are in, and must not take longer than ConnectTimeout; the whole transfer ends by Timeout; a body over
// MaxBodyBytes is abandoned as it streams in; a redirect that ends on plain http is not delivered. No
// cookie or credential goes along. Error texts carry the address only in its loggable form.
//
// Each transfer has an id; its deliver callback waits in a table until the script calls back with the
// outcome, so a cancelled transfer is answered at once and its late outcome finds nothing to answer.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdint>
#include <map>
#include <string>

#include "engine/net/RedactedUrl.h"
#include "engine/net/HttpTransfer.h"

namespace {

// How a transfer ended, as the script reports it.
enum class Outcome : int {
    Answered = 0,
    ConnectTimeout,
    Timeout,
    TooLong,
    PlainRedirect,
    NetworkError,
    Cancelled
};

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void sixages_http_done(int id, int outcome, int status, const char* message,
                                                       const std::uint8_t* body, std::size_t length);

// clang-format off
EM_JS_DEPS(sixages_http, "$UTF8ToString,$stringToNewUTF8,malloc,free");
EM_JS(void, sixages_http_start, (int id, const char* url, double connectMs, double totalMs, double maxBytes), {
    const address = UTF8ToString(url);
    const running = Module.sixagesHttp || (Module.sixagesHttp = new Map());
    const controller = new AbortController();
    let reason = 0;
    const stop = (why) => {
        if (!reason) reason = why;
        controller.abort();
    };
    const connectTimer = setTimeout(() => stop(1), connectMs);
    const totalTimer = setTimeout(() => stop(2), totalMs);
    running.set(id, stop);
    const finish = (outcome, status, message, body) => {
        clearTimeout(connectTimer);
        clearTimeout(totalTimer);
        if (!running.delete(id)) return;
        const text = stringToNewUTF8(message);
        const length = body ? body.length : 0;
        const data = _malloc(Math.max(1, length));
        if (length) HEAPU8.set(body, data);
        _sixages_http_done(id, outcome, status, text, data, length);
        _free(text);
        _free(data);
    };
    const failed = (status, error) => finish(reason || 5, status, reason ? "" : String(error && error.message), null);
    (async () => {
        let response;
        try {
            response = await fetch(address, {credentials: "omit", cache: "no-store", redirect: "follow",
                                             signal: controller.signal});
        } catch (error) {
            return failed(0, error);
        }
        clearTimeout(connectTimer);
        if (response.redirected && new URL(response.url).protocol !== "https:") {
            controller.abort();
            return finish(4, response.status, "", null);
        }
        const chunks = [];
        let size = 0;
        try {
            if (response.body) {
                const reader = response.body.getReader();
                for (;;) {
                    const {done, value} = await reader.read();
                    if (done) break;
                    size += value.length;
                    if (size > maxBytes) {
                        stop(3);
                        return finish(3, response.status, "", null);
                    }
                    chunks.push(value);
                }
            }
        } catch (error) {
            return failed(response.status, error);
        }
        const body = new Uint8Array(size);
        let at = 0;
        for (const chunk of chunks) {
            body.set(chunk, at);
            at += chunk.length;
        }
        finish(0, response.status, "", body);
    })();
});

EM_JS(void, sixages_http_cancel_all, (), {
    const running = Module.sixagesHttp;
    if (!running) return;
    const stops = Array.from(running.values());
    running.clear();
    for (const stop of stops) stop(6);
});
// clang-format on

namespace sixages {
namespace {

struct Pending {
    HttpRequest request;
    detail::Deliver deliver;
};

std::map<int, Pending>& ThePending() {
    static std::map<int, Pending> pending;
    return pending;
}

int& NextId() {
    static int next = 0;
    return next;
}

std::string ErrorText(Outcome outcome, const HttpRequest& request, std::int64_t status,
                      const std::string& message) {
    const std::string url = RedactedUrl(request.Url);
    switch (outcome) {
        case Outcome::Answered:
            return status >= 400 ? "HTTP " + std::to_string(status) + " from " + url : std::string();
        case Outcome::ConnectTimeout:
            return "connecting to " + url + " timed out after " +
                   std::to_string(request.ConnectTimeout.count()) + " ms";
        case Outcome::Timeout:
            return "the transfer of " + url + " timed out after " + std::to_string(request.Timeout.count()) +
                   " ms";
        case Outcome::TooLong:
            return "the answer of " + url + " is longer than " + std::to_string(request.MaxBodyBytes) +
                   " bytes and was cut off";
        case Outcome::PlainRedirect:
            return "refused the redirect of " + url + ": redirects may only lead to https";
        case Outcome::Cancelled:
            return "the transfer of " + url + " was cancelled";
        case Outcome::NetworkError:
            break;
    }
    return "cannot fetch " + url + ": " + message;
}

}  // namespace

namespace detail {

void StartTransfer(HttpRequest request, Deliver deliver) {
    const int id = ++NextId();
    const std::string url = request.Url;
    const auto connectMs = static_cast<double>(request.ConnectTimeout.count());
    const auto totalMs = static_cast<double>(request.Timeout.count());
    const auto maxBytes = static_cast<double>(request.MaxBodyBytes);
    ThePending().emplace(id, Pending{std::move(request), std::move(deliver)});
    sixages_http_start(id, url.c_str(), connectMs, totalMs, maxBytes);
}

std::size_t RunningTransfers() {
    return ThePending().size();
}

void WaitForTransfers() {
    sixages_http_cancel_all();
    auto pending = std::move(ThePending());
    ThePending().clear();
    for (auto& [id, transfer] : pending)
        transfer.deliver(HttpResponse{0, ErrorText(Outcome::Cancelled, transfer.request, 0, {}), {}});
}

}  // namespace detail

}  // namespace sixages

extern "C" void sixages_http_done(int id, int outcome, int status, const char* message,
                                  const std::uint8_t* body, std::size_t length) {
    auto& pending = sixages::ThePending();
    const auto found = pending.find(id);
    if (found == pending.end())
        return;
    sixages::Pending transfer = std::move(found->second);
    pending.erase(found);
    const auto kind = static_cast<Outcome>(outcome);
    sixages::HttpResponse response;
    response.StatusCode = status;
    response.Error = sixages::ErrorText(kind, transfer.request, status, message);
    if (response.Error.empty())
        response.Body.assign(reinterpret_cast<const char*>(body), length);
    transfer.deliver(std::move(response));
}
