#pragma once
/// IWindowState: which window of a layer was activated last.

#include <string>

namespace sixages::game {

/// Read by whoever files things under the current window (e.g. the remembered selection).
class IWindowState {
public:
    virtual ~IWindowState() = default;
    /// The name of the window activated last; empty before the first.
    virtual const std::string& CurrentWindowName() const = 0;
};

}  // namespace sixages::game
