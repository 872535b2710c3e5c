// Each transfer runs on a thread of its own with its own handle of the platform's back end (HttpTransfer),
// so transfers share nothing; the
// response is posted to the dispatcher that the caller's frame loop drains. The threads are kept in one
// list whose destructor joins them: the dispatcher is made before that list, so it is destroyed after it
// and a late completion still has somewhere to go.
// Every address is checked (HttpAddress::Refusal) before a transfer starts; error texts name the address
// only in its redacted form (no user, password or query value). Escaping is our own, the same on every
// platform: a percent sign not followed by two hex digits stays as it is.
#include "engine/net/Http.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/net/HttpAddress.h"
#include "engine/net/HttpTransfer.h"
#include "engine/rx/MainThreadDispatcher.h"

namespace sixages {
namespace {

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

}  // namespace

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
    TheTransfers().Start(
        [request = std::move(request), deliver = std::move(deliver)] { deliver(RunTransfer(request)); });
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
    return TheTransfers().Running();
}

void Http::WaitForAll() {
    TheTransfers().WaitForAll();
}

}  // namespace sixages
