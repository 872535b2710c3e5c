// The desktop's transfers run on libcurl, one easy handle each, on a thread of their own, so transfers share
// nothing. The threads are kept in one list whose destructor joins them: the dispatcher is made before that
// list, so it is destroyed after it and a late completion still has somewhere to go. Safety of every
// transfer: libcurl's protocol lists allow https (and http only when the address itself is loopback),
// redirects may only lead to https, TLS peer and host checks are set on explicitly, no signal is used for
// timeouts (threads), and the body is cut off by the write callback once over the limit. Error texts name the
// address redacted.
#include "engine/net/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/net/HttpAddress.h"
#include "engine/net/RedactedUrl.h"
#include "engine/rx/MainThreadDispatcher.h"

namespace sixages {
namespace {

constexpr long kMaxRedirects = 5;

struct Transfer {
    std::jthread thread;
    std::atomic<bool> done{false};
};

class Transfers {
public:
    Transfers() { MainThreadDispatcher::Main(); }
    ~Transfers() { WaitForAll(); }

    void Start(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        std::erase_if(list_, [](const std::unique_ptr<Transfer>& t) { return t->done.load(); });
        auto& transfer = list_.emplace_back(std::make_unique<Transfer>());
        transfer->thread = std::jthread([work = std::move(work), flag = &transfer->done] {
            work();
            flag->store(true);
        });
    }
    std::size_t Running() {
        std::lock_guard lock(mutex_);
        return static_cast<std::size_t>(
            std::ranges::count_if(list_, [](const std::unique_ptr<Transfer>& t) { return !t->done.load(); }));
    }
    void WaitForAll() {
        std::list<std::unique_ptr<Transfer>> joined;
        {
            std::lock_guard lock(mutex_);
            joined.swap(list_);
        }
        joined.clear();  // each jthread joins as it goes
    }

private:
    std::mutex mutex_;
    std::list<std::unique_ptr<Transfer>> list_;
};

Transfers& TheTransfers() {
    static Transfers transfers;
    return transfers;
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Body {
    std::string text;
    std::size_t limit = 0;
    bool overLimit = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& body = *static_cast<Body*>(user);
    const std::size_t bytes = size * count;
    if (body.text.size() + bytes > body.limit) {
        body.overLimit = true;
        return 0;  // makes libcurl stop with a write error
    }
    body.text.append(data, bytes);
    return bytes;
}

struct EasyDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

void SetLimits(CURL* curl, const HttpRequest& request, Body& body, char* errors) {
    const bool loopbackHttp = HttpAddress::Parse(request.Url).value_or(HttpAddress{}).Scheme == "http";
    curl_easy_setopt(curl, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, loopbackHttp ? "http,https" : "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.ConnectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errors);
}

HttpResponse Fetch(const HttpRequest& request) {
    InitCurlOnce();
    HttpResponse response;
    const std::string shown = RedactedUrl(request.Url);
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) {
        response.Error = "cannot start a transfer of " + shown;
        return response;
    }
    Body body{{}, request.MaxBodyBytes, false};
    char errors[CURL_ERROR_SIZE] = {};
    SetLimits(curl.get(), request, body, errors);
    const CURLcode result = curl_easy_perform(curl.get());
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    response.StatusCode = status;
    if (body.overLimit) {
        response.Error = "the answer of " + shown + " is longer than " +
                         std::to_string(request.MaxBodyBytes) + " bytes and was cut off";
    } else if (result != CURLE_OK) {
        response.Error =
            std::string(errors[0] != '\0' ? errors : curl_easy_strerror(result)) + " (" + shown + ")";
    } else if (status >= 400) {
        response.Error = "HTTP " + std::to_string(status) + " from " + shown;
    } else {
        response.Body = std::move(body.text);
    }
    return response;
}

}  // namespace

namespace detail {

void StartTransfer(HttpRequest request, Deliver deliver) {
    TheTransfers().Start(
        [request = std::move(request), deliver = std::move(deliver)] { deliver(Fetch(request)); });
}

std::size_t RunningTransfers() {
    return TheTransfers().Running();
}

void WaitForTransfers() {
    TheTransfers().WaitForAll();
}

}  // namespace detail

}  // namespace sixages
