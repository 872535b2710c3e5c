#pragma once
/// WindowOptions: how the GL device opens its window.

#include <string>

namespace sixages {

/// The window is resizable and high-DPI aware whatever these say.
struct WindowOptions {
    /// Title bar text.
    std::string title = "Six Ages";
    /// Initial width. [Units: window points] [Limit: > 0]
    int width = 540;
    /// Initial height. [Units: window points] [Limit: > 0]
    int height = 960;
    /// Covers the display at its desktop mode instead of opening at width x height.
    bool fullscreen = false;
    /// Waits for the display's refresh when showing a frame; off for benchmarks.
    bool vsync = true;
};

}  // namespace sixages
