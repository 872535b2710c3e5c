// On the desktop a file change is durable once fsync returns, which Files does itself.
#include "engine/json/DurableStorage.h"

namespace sixages {

bool CommitToStorage() {
    return true;
}

}  // namespace sixages
