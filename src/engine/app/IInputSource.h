#pragma once
/// IInputSource: where live input comes from — SDL's devices in a window, a test's own events in tests.

#include <vector>

#include "engine/core/InputEvent.h"

namespace sixages {

/// Polled once per frame, in the input phase.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    /// Appends the events that arrived since the previous call, oldest first.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
};

}  // namespace sixages
