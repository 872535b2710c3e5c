// In a browser the page owns the main thread: a frame runs in each animation-frame callback and returns to
// the browser, which then draws, delivers input and runs the page's own events. An exception cannot reach
// main any more, so it ends the frames here with the same message the desktop's main prints.
#include "engine/app/MainLoop.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <exception>
#include <utility>

namespace sixages {
namespace {

constexpr int kExitFailed = 1;

struct Loop {
    std::function<bool()> frame;
    std::function<int()> finish;
};

Loop& TheLoop() {
    static Loop loop;
    return loop;
}

EM_JS(void, TellPageExited, (int status, const char* message), {
    if (Module["sixagesExited"])
        Module["sixagesExited"](status, message ? UTF8ToString(message) : "");
});

void End(int status, const char* message) {
    emscripten_cancel_main_loop();
    Loop ended = std::exchange(TheLoop(), Loop{});
    TellPageExited(status, message);
}

void RunOneFrame() {
    Loop& loop = TheLoop();
    try {
        if (!loop.frame()) {
            const int status = loop.finish();
            End(status, nullptr);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sixages: %s\n", e.what());
        End(kExitFailed, e.what());
    }
}

}  // namespace

int RunMainLoop(std::function<bool()> frame, std::function<int()> finish) {
    TheLoop() = Loop{std::move(frame), std::move(finish)};
    emscripten_set_main_loop(&RunOneFrame, 0, false);  // 0: at the browser's animation-frame rate
    return 0;
}

}  // namespace sixages
