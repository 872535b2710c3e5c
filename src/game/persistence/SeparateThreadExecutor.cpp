// A thread that is still running when the next action starts is detached rather than joined: joining
// would stall the main thread. Only the last one is kept, which is the one a shutdown has to wait for,
// because actions (the saved game's file writes) are started one at a time.
#include "game/persistence/SeparateThreadExecutor.h"

#include "engine/core/Log.h"

namespace sixages::game {

void detail::LogBackgroundFailure(const std::string& message) {
    Log::Error("Background work failed: " + message);
}

void DefaultSeparateThreadExecutor<void>::Execute(Work work, Continuation mainThreadAction,
                                                  Failure failureAction) {
    if (_lastThread.joinable()) {
        _lastThread.detach();
    }
    _lastThread = detail::Start(std::make_shared<detail::Worker<void>>(std::move(work)),
                                std::move(mainThreadAction), std::move(failureAction));
}

void DefaultSeparateThreadExecutor<void>::Dispose() {
    if (_lastThread.joinable()) {
        _lastThread.join();
    }
}

}  // namespace sixages::game
