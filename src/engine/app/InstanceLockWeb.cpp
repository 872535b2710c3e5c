// In a browser every tab of the origin shares one IndexedDB, so the lock is a Web Lock on the origin. Locks
// are granted asynchronously, so the page asks for it before the game starts (and does not start the game
// when another tab holds it); here the game only checks what the page was granted.
#include <emscripten/emscripten.h>

#include <string>

#include "engine/app/InstanceLock.h"

namespace sixages {
namespace {

EM_JS(int, PageHoldsInstanceLock, (), { return Module["sixagesInstanceLockHeld"] ? 1 : 0; });

// The page's Web Lock lasts as long as the page; there is nothing to let go here.
class PageInstanceLock final : public InstanceLock {};

}  // namespace

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& dataDir) {
    if (PageHoldsInstanceLock() == 0) {
        throw InstanceLockHeld("Six Ages is already open in another tab of this browser (it keeps " +
                               dataDir.string() + "); close that tab to play here");
    }
    return std::make_unique<PageInstanceLock>();
}

}  // namespace sixages
