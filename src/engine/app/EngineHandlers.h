#pragma once
/// The engine's own per-frame work, registered on a FrameLoop in the order the frame description gives.

namespace sixages {

class FrameLoop;

/// Adds the engine's per-frame work: scene loading, behaviours' Update, the contexts' tick, the rx timers and per-frame streams and the
/// main-thread dispatcher (update phase), the tween player by scaled frame time (tween phase), behaviours'
/// LateUpdate (late update) and the end-of-frame destruction of scene objects.
void AddEngineHandlers(FrameLoop& loop);

}  // namespace sixages
