#pragma once
/// The engine's own per-frame work, registered on a FrameLoop in the order the frame description gives.

namespace sixages {

class FrameLoop;

/// Adds the rx timers and per-frame streams, then the main-thread dispatcher, to the update phase, and the
/// tween player (by scaled frame time) to the tween phase.
void AddEngineHandlers(FrameLoop& loop);

}  // namespace sixages
