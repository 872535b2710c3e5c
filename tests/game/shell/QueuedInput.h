#pragma once
/// QueuedInput: an input source that hands out what a test queued, in the next input phase.

#include <vector>

#include "engine/app/IInputSource.h"
#include "engine/core/InputEvent.h"

namespace sixages::game {

/// The queue empties at each poll.
class QueuedInput final : public IInputSource {
public:
    void Poll(std::vector<InputEvent>& events) override {
        events.insert(events.end(), queue.begin(), queue.end());
        queue.clear();
    }
    /// The events of the coming input phase, oldest first.
    std::vector<InputEvent> queue;
};

}  // namespace sixages::game
