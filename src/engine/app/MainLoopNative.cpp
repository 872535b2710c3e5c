// On the desktop the program owns its thread: the frames run back to back, paced by the swap interval.
#include "engine/app/MainLoop.h"

namespace sixages {

int RunMainLoop(std::function<bool()> frame, std::function<int()> finish) {
    while (frame()) {
    }
    return finish();
}

}  // namespace sixages
