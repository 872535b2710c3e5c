// Sinks live in a shared list that their handles reach through a weak pointer, so a handle disposed after
// the system is gone does nothing. Each event goes to a copy of the list, so a sink may remove itself or
// another while it runs.
#include "engine/app/InputSystem.h"

#include <algorithm>
#include <utility>

#include "engine/app/IInputSource.h"
#include "engine/app/InputRecording.h"
#include "engine/core/Time.h"

namespace sixages {

InputSystem::InputSystem(std::unique_ptr<IInputSource> live)
    : live_(std::move(live)), sinks_(std::make_shared<std::vector<Sink>>()) {}

InputSystem::~InputSystem() = default;

void InputSystem::Replay(std::shared_ptr<const InputRecording> recording) {
    replay_ = std::move(recording);
}

void InputSystem::Record(std::unique_ptr<InputRecorder> recorder) {
    recorder_ = std::move(recorder);
}

DisposablePtr InputSystem::AddSink(std::function<void(const InputEvent&)> sink) {
    const int id = nextSinkId_++;
    sinks_->push_back(Sink{id, std::move(sink)});
    return Disposable::Create([weak = std::weak_ptr(sinks_), id] {
        if (const auto sinks = weak.lock()) {
            std::erase_if(*sinks, [id](const Sink& s) { return s.id == id; });
        }
    });
}

void InputSystem::Update() {
    const std::vector<InputEvent> events = FrameEvents();
    if (recorder_) {
        recorder_->Write(InputFrame{Time::FrameCount(), Time::UnscaledDeltaTime(), events});
    }
    for (const InputEvent& event : events) {
        const std::vector<Sink> sinks = *sinks_;
        for (const Sink& sink : sinks) {
            sink.handle(event);
        }
    }
}

std::vector<InputEvent> InputSystem::FrameEvents() {
    std::vector<InputEvent> events;
    if (live_) {
        live_->Poll(events);
    }
    if (const InputFrame* recorded = replay_ ? replay_->Find(Time::FrameCount()) : nullptr) {
        return recorded->events;
    }
    return events;
}

}  // namespace sixages
