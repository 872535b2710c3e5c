// The checks live in a FrameScheduler of their own rather than the engine's main one: they must run after
// the dispatcher and the per-frame streams, and only as often as the frame loop calls Poll.
#include "game/persistence/BackgroundCompletions.h"

#include "engine/app/FrameLoop.h"
#include "engine/rx/FrameScheduler.h"

namespace sixages::game {
namespace {

FrameScheduler& Checks() {
    static FrameScheduler checks;
    return checks;
}

}  // namespace

void BackgroundCompletions::Watch(std::function<bool()> check) {
    Checks().Schedule([check = std::move(check)] { return !check(); });
}

void BackgroundCompletions::Poll() {
    Checks().Tick();
}

std::size_t BackgroundCompletions::Count() {
    return Checks().Count();
}

void BackgroundCompletions::AddTo(FrameLoop& loop) {
    loop.AddHandler(FramePhase::Update, &Poll, kUpdateOrder);
}

}  // namespace sixages::game
