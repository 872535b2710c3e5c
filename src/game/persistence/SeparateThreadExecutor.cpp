/*
 * Holds the non-template parts of the executors: the default failure log and the executor for work
 * without a result.
 */
#include "game/persistence/SeparateThreadExecutor.h"

#include "engine/core/Log.h"

namespace sixages::game {

void detail::LogBackgroundFailure(const std::string& message) {
    Log::Error("Background work failed: " + message);
}

void DefaultSeparateThreadExecutor<void>::Execute(Work work, Continuation mainThreadAction,
                                                  Failure failureAction) {
    // The worker is shared because the posted work and the completion watcher both hold it.
    detail::Start(thread_, std::make_shared<detail::Worker<void>>(std::move(work)),
                  std::move(mainThreadAction), std::move(failureAction));
}

void DefaultSeparateThreadExecutor<void>::Dispose() {
    thread_.WaitUntilIdle();
}

}  // namespace sixages::game
