// The engine as the game starts it, on the game's own assets, for the targets that read templates: their
// component types registered and the physics layers defined. The log is quiet before the engine speaks.
#include "FuzzFiles.h"
#include "engine/app/EngineSetup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sixages::fuzz::FuzzFiles::Root();
    sixages::InitializeEngine(SIXAGES_ASSETS_DIR);
    return 0;
}
