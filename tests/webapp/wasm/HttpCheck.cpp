// The web HTTP back end against the test's loopback server, whose address is the first argument: one GET
// per case, each answer printed as one JSON line {"case", "status", "error", "bytes", "body"} through the
// console, then "done" once every answer has come through the main-thread dispatcher.
#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/net/Http.h"
#include "engine/rx/MainThreadDispatcher.h"

namespace {

using std::chrono::milliseconds;

std::size_t waiting = 0;

void Tick() {
    sixages::MainThreadDispatcher::Main().Drain();
    if (waiting == 0) {
        std::puts("done");
        emscripten_cancel_main_loop();
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string base = argc > 1 ? argv[1] : "http://127.0.0.1/";
    struct Case {
        const char* name;
        std::string url;
        milliseconds connect{5000};
        milliseconds total{15000};
    };
    const std::vector<Case> cases = {
        {"json", base + "ok"},
        {"missing", base + "missing?key=s3cret"},
        {"slow", base + "slow", milliseconds(5000), milliseconds(400)},
        {"stall", base + "stall", milliseconds(300), milliseconds(15000)},
        {"big", base + "big"},
        {"fits", base + "fits"},
        {"redirect", base + "redirect"},
        {"plain", "http://192.0.2.1/x?token=abc"},
    };
    for (const Case& c : cases) {
        sixages::HttpRequest request{c.url};
        request.ConnectTimeout = c.connect;
        request.Timeout = c.total;
        ++waiting;
        sixages::Http::Get(std::move(request), [name = c.name](const sixages::HttpResponse& response) {
            const nlohmann::json line{{"case", name},
                                      {"status", response.StatusCode},
                                      {"error", response.Error},
                                      {"bytes", response.Body.size()},
                                      {"body", response.Body.substr(0, 64)}};
            std::puts(line.dump().c_str());
            --waiting;
        });
    }
    emscripten_set_main_loop(Tick, 0, false);
    return 0;
}
