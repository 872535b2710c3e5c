/*
 * Completes a process when a frame timer fires; DelayProcess keeps its subscription so that
 * Dispose can cancel the wait.
 */
#include "game/support/utils/FrameProcesses.h"

#include <utility>

#include "engine/rx/FrameStreams.h"

namespace sixages::game {

void DelayProcess::Do(std::function<void()> complete) {
    _timer.Add(rx::TimerFrames(_frames).Subscribe([this, complete = std::move(complete)](const long&) {
        _timer.Dispose();
        complete();
    }));
}

void WaitFramesProcessor::Do(std::function<void()> complete) {
    // The subscription is not kept, so nothing here can cancel the wait.
    rx::TimerFrames(_frames).Subscribe([complete = std::move(complete)](const long&) { complete(); });
}

}  // namespace sixages::game
