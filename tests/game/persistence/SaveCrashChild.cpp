// The child of the random crash test: in the data directory given as its only argument, it continues from
// the save it finds and saves markers 1, 2, 3, ... one after the other through the game's threaded store,
// printing each marker on its own line once that save is on disk, until it is killed.
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/app/Application.h"
#include "game/persistence/BackgroundCompletions.h"

#include "MarkedStates.h"

int main(int argc, char** argv) {
    using namespace sixages;
    using namespace sixages::game;
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_crash_child <data directory>\n");
        return 2;
    }
    Application::SetPersistentDataPath(argv[1]);
    const auto store = RealStore();
    for (int marker = std::max(MarkerOf(store->Load()), 0) + 1;; ++marker) {
        store->Save(MarkedState(marker, CrashRecordCount(marker)));
        while (store->HasPendingSaves()) {
            BackgroundCompletions::Poll();
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        std::printf("%d\n", marker);
        std::fflush(stdout);
    }
}
