#include "engine/app/EngineHandlers.h"

#include "engine/app/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/rx/FrameScheduler.h"
#include "engine/rx/MainThreadDispatcher.h"
#include "engine/tween/TweenManager.h"

namespace sixages {

// Orders within the update phase: behaviours (-200) and container tickables (-100) come first when their
// modules register; background completion checks come last (+100).
void AddEngineHandlers(FrameLoop& loop) {
    loop.AddHandler(FramePhase::Update, [] { FrameScheduler::Main().Tick(); }, 0);
    loop.AddHandler(FramePhase::Update, [] { MainThreadDispatcher::Main().Drain(); }, 10);
    loop.AddHandler(FramePhase::Tweens, [] { TweenManager::Update(Time::DeltaTime()); });
}

}  // namespace sixages
