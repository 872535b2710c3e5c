// In the browser the data directory is an in-memory file system mirrored to IndexedDB. The page's script
// (sixagesFlushStorage) runs the mirroring on the main thread, one flush at a time, and runs one more after a
// flush asked for while another was running, so the last change always reaches IndexedDB.
#include "engine/json/DurableStorage.h"

#include <emscripten/emscripten.h>
#include <emscripten/threading.h>

namespace sixages {

void CommitToStorage() {
    MAIN_THREAD_ASYNC_EM_ASM({
        if (Module["sixagesFlushStorage"])
            Module["sixagesFlushStorage"]();
    });
}

}  // namespace sixages
