#pragma once
/// InputSystem: the frame's input phase: collects the frame's events, live or from a recording, records
/// them when asked, and hands each to the registered sinks (the UI's event system among them).

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/rx/Disposable.h"

namespace sixages {

class IInputSource;
class InputRecorder;
struct InputRecording;

/// Main thread only; Update runs in FramePhase::Input.
class InputSystem {
public:
    /// Takes live events from `live` (SdlInput in a window); none when null, as headless.
    explicit InputSystem(std::unique_ptr<IInputSource> live = nullptr);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    /// From now on, frames that `recording` holds hand out its events instead of the live ones, which are
    /// still polled (so a window stays responsive and can be closed) but dropped; later frames are live
    /// again.
    void Replay(std::shared_ptr<const InputRecording> recording);
    /// From now on, writes every frame's number, unscaled time and events to `recorder`.
    void Record(std::unique_ptr<InputRecorder> recorder);
    /// Calls `sink` with every event of every later frame, in order, after the sinks added before it, until
    /// the handle is disposed. A sink may dispose handles while it runs; the change counts from the next
    /// event.
    DisposablePtr AddSink(std::function<void(const InputEvent&)> sink);

    /// The input phase of the current frame (Time::FrameCount, Time::UnscaledDeltaTime).
    void Update();

private:
    struct Sink {
        int id;
        std::function<void(const InputEvent&)> handle;
    };

    std::vector<InputEvent> FrameEvents();

    std::unique_ptr<IInputSource> live_;
    std::shared_ptr<const InputRecording> replay_;
    std::unique_ptr<InputRecorder> recorder_;
    std::shared_ptr<std::vector<Sink>> sinks_;
    int nextSinkId_ = 1;
};

}  // namespace sixages
