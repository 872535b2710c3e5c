#pragma once
/// MainLoop: hands the program's frames to the platform: a blocking loop on the desktop, the browser's
/// animation frames on the web.

#include <functional>

namespace sixages {

/// Calls `frame` once per frame until it returns false, then `finish` once, whose result is the exit status.
/// On the desktop it returns that status. In a browser it returns 0 at once, the frames run after main has
/// returned, and the page is told the status; an exception out of `frame` or `finish` ends the frames there,
/// reported as "sixages: <what>" with status 1.
int RunMainLoop(std::function<bool()> frame, std::function<int()> finish);

}  // namespace sixages
