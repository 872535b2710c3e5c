#pragma once
/// Frame-driven streams: per-frame ticks and timers by frames and by seconds, run by a FrameScheduler.

#include "engine/rx/FrameScheduler.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"

/// Timers count scaled time (Time::DeltaTime) and frames (Time::FrameCount). A stream's work starts in
/// the scheduler's next Tick; `scheduler` must outlive every subscription made with it.
namespace sixages::rx {

/// Emits in every Tick from the next one on; never completes.
Observable<Unit> EveryUpdate(FrameScheduler& scheduler = FrameScheduler::Main());

/// Emits once in the first Tick of a later frame, then completes.
Observable<Unit> NextFrame(FrameScheduler& scheduler = FrameScheduler::Main());

/// Emits 0 in the first Tick at or after frame (subscription frame + `frames`), then completes.
/// [Units: frames] [Limit: >= 0; 0 means the next Tick]
Observable<long> TimerFrames(int frames, FrameScheduler& scheduler = FrameScheduler::Main());

/// Emits 0 in the first Tick by which the scaled frame times after the subscription frame add up to
/// `seconds`, then completes. [Units: s] [Limit: >= 0; 0 means the next Tick]
Observable<long> Timer(float seconds, FrameScheduler& scheduler = FrameScheduler::Main());

/// Emits 0, 1, 2, ... each time another `seconds` of scaled time have passed, the first one as Timer
/// does; at most one value per Tick, a missed one comes in the next Tick. Never completes.
/// [Units: s] [Limit: >= 0; 0 means every Tick]
Observable<long> Interval(float seconds, FrameScheduler& scheduler = FrameScheduler::Main());

}  // namespace sixages::rx
