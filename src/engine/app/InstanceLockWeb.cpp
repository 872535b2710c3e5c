// In a browser every tab of the origin shares one IndexedDB, so the claim is a Web Lock on the origin. Locks
// are granted asynchronously, so the page asks for it before the game starts (and does not start it when
// another tab holds it); here the game only reads what the page was granted.
#include "engine/app/InstanceLock.h"

#include <emscripten/emscripten.h>

namespace sixages {
namespace {

EM_JS(int, PageHoldsInstanceLock, (), { return Module["sixagesInstanceLockHeld"] ? 1 : 0; });

}  // namespace

std::optional<std::string> ClaimInstance(const std::string& dataDirectory) {
    if (PageHoldsInstanceLock() != 0) {
        return std::nullopt;
    }
    return "Six Ages is already open in another tab of this browser (it keeps " + dataDirectory +
           "); close that tab to play here";
}

}  // namespace sixages
