#pragma once
/// BackgroundThread: slow work (serialising, writing files) on its own thread of the lowest priority.

#include <functional>
#include <thread>

namespace sixages {

/// Runs `work` on a new thread whose nice value is raised to 19, the lowest priority (best effort: the
/// work runs even where that is refused). Join or detach the returned thread; it joins when destroyed.
/// An exception escaping `work` ends the process, as with any std::thread.
std::jthread StartBackgroundThread(std::function<void()> work);

}  // namespace sixages
