// What a GET does on every platform before and after the transfer: an address that may not be fetched is
// answered without any connection, and every answer reaches the caller through its dispatcher.
#include "engine/net/Http.h"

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

std::size_t Http::InFlight() {
    return detail::RunningTransfers();
}

void Http::WaitForAll() {
    detail::WaitForTransfers();
}

}  // namespace sixages
