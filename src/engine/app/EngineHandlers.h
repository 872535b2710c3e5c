#pragma once
/// The engine's own per-frame work, registered on a FrameLoop in the order the frame description gives.

namespace sixages {

class FrameLoop;
class InputSystem;
class RenderSystem;

/// Adds the engine's per-frame work: the physics step and after it FrameScheduler::AfterFixedStep (once per
/// fixed step); scene loading, behaviours'
/// Update, the contexts' tick, the navigation crowd, the rx timers and streams and the main-thread dispatcher
/// (update phase); the animators (animation phase); the tweens by scaled frame time; behaviours' LateUpdate;
/// and the end-of-frame destruction of scene objects.
void AddEngineHandlers(FrameLoop& loop);

/// Adds the frame's two ends on the platform: `input` collects and hands out the frame's events (input
/// phase) and `render` draws the frame (render phase, which headless loops skip). Both must outlive `loop`'s
/// frames.
void AddPlatformHandlers(FrameLoop& loop, InputSystem& input, RenderSystem& render);

}  // namespace sixages
