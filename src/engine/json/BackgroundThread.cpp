// On Linux a nice value belongs to a thread, so the new thread lowers only itself, first thing, before the
// work can compete with the main thread. Nice 19 rather than SCHED_IDLE: an idle-class thread can starve
// for as long as the game keeps a core busy, and a save should still land a few frames later. A refused
// change is ignored; running the work at normal priority beats not running it.
#include "engine/json/BackgroundThread.h"

#include <sys/resource.h>
#include <unistd.h>

#include <utility>

namespace sixages {
namespace {

constexpr int kLowestNice = 19;

void LowerOwnPriority() {
    static_cast<void>(::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kLowestNice));
}

}  // namespace

std::jthread StartBackgroundThread(std::function<void()> work) {
    return std::jthread([work = std::move(work)] {
        LowerOwnPriority();
        work();
    });
}

}  // namespace sixages
