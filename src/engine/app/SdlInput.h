#pragma once
/// SdlInput: SDL's mouse, touch, keyboard and gamepad events as the engine's InputEvents.

#include <memory>

#include "engine/app/IInputSource.h"

namespace sixages {

class IRenderDevice;

/// Mouse buttons and fingers become pointer events in the device's drawable pixels, origin at the
/// bottom-left pixel; arrows and WASD, and a gamepad's d-pad and left stick, become Move; Enter, Space and
/// the A button Submit; Escape, Android's Back key and the B and Start buttons Cancel (during play the game
/// takes Cancel as the request for its in-game menu). A window that is hidden or minimised, or an app sent to
/// the background (on the web: a hidden page), gives Hidden. Held keys repeat Move only; a
/// stick pushed past half its travel moves once until it comes back under a quarter. When a poll has
/// changed the walking direction held (arrows, WASD and d-pads adding up and clamped, or a left stick out of
/// its middle quarter, which wins), one Steer event after its other events carries the new one, at most 1
/// long; zero once all are released.
/// SDL's quit request (the window closing) calls Application::Quit. Main thread only, after the window
/// exists when there is one.
class SdlInput final : public IInputSource {
public:
    /// Starts SDL's events and, where it can, its gamepads (a log line says when it cannot); `device` gives
    /// the drawable size and DPI scale and must outlive this. std::runtime_error when SDL's events cannot
    /// start.
    explicit SdlInput(const IRenderDevice& device);
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Drains SDL's queue: appends the events that map to InputEvents and handles the rest.
    void Poll(std::vector<InputEvent>& events) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sixages
