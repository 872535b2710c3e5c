// In the browser the data directory is an in-memory file system mirrored to IndexedDB. The page's script
// (sixagesFlushStorage) runs the mirroring on the main thread, one flush at a time, and runs one more after a
// flush asked for while another was running, so the last change always reaches IndexedDB.
//
// A background thread (the saved game's writer) waits for the flush that holds its change: its step, and so
// the save, counts as done only once IndexedDB has the file. The main thread cannot wait for the callbacks
// of its own event loop; its changes (preferences) are queued and land a moment after the call. Nor can it
// answer a waiting thread while it blocks (a shutdown waiting for the writer): the wait gives up after
// kFlushWait and the change counts as not kept, though it may still land.
#include "engine/json/DurableStorage.h"

#include <emscripten/emscripten.h>
#include <emscripten/threading.h>

#include <chrono>
#include <future>
#include <memory>

namespace {

using Waiter = std::shared_ptr<std::promise<bool>>;

}  // namespace

// The script's answer: `waiter` is the script's own share of the promise, so it outlives a thread that gave
// up waiting.
extern "C" EMSCRIPTEN_KEEPALIVE void sixages_storage_committed(void* waiter, int kept) {
    const std::unique_ptr<Waiter> share(static_cast<Waiter*>(waiter));
    (*share)->set_value(kept != 0);
}

namespace sixages {
namespace {

constexpr std::chrono::seconds kFlushWait{10};

}  // namespace

bool CommitToStorage() {
    if (emscripten_is_main_browser_thread()) {
        EM_ASM({
            if (Module["sixagesFlushStorage"])
                Module["sixagesFlushStorage"]();
        });
        return true;
    }
    const Waiter kept = std::make_shared<std::promise<bool>>();
    std::future<bool> answer = kept->get_future();
    // The script's arguments are $0...: a dollar sign clang would warn about in a name.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"
    // clang-format off
    MAIN_THREAD_ASYNC_EM_ASM({
        if (!Module["sixagesStorageFlushed"]) {
            _sixages_storage_committed($0, 1);
            return;
        }
        Module["sixagesStorageFlushed"]().then(function (ok) { _sixages_storage_committed($0, ok ? 1 : 0); });
    }, new Waiter(kept));
    // clang-format on
#pragma clang diagnostic pop
    return answer.wait_for(kFlushWait) == std::future_status::ready && answer.get();
}

}  // namespace sixages
