// Entry point of Six Ages: reads the command line, sets up the process-wide services and runs the frame
// loop. Windowed play arrives with the render module; until then the loop runs headless.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/EngineHandlers.h"
#include "engine/app/EngineSetup.h"
#include "engine/app/FrameLoop.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"

namespace {

int Run(const sixages::AppOptions& options) {
    using namespace sixages;
    Application::SetPersistentDataPath(options.dataDir.empty() ? Application::DefaultPersistentDataPath()
                                                               : options.dataDir);
    Random::InitState(options.seed);
    InitializeEngine(SIXAGES_ASSETS_DIR);
    Audio::Init(options.headless);
    FrameLoop loop;
    loop.SetRenderEnabled(false);
    AddEngineHandlers(loop);
    const float dt = options.dt.value_or(1.0f / 60.0f);
    const std::int64_t frames = options.frames.value_or(0);
    for (std::int64_t i = 0; i < frames && !Application::IsQuitRequested(); ++i) {
        loop.RunFrame(dt);
    }
    std::printf("Six Ages %s: ran %lld frames\n", Application::Version().c_str(), static_cast<long long>(frames));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    sixages::AppOptions options;
    try {
        options = sixages::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "sixages: %s\n%s", e.what(), sixages::UsageText().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", sixages::UsageText().c_str());
        return 0;
    }
    if (options.version) {
        std::printf("Six Ages %s\n", sixages::Application::Version().c_str());
        return 0;
    }
    try {
        return Run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sixages: %s\n", e.what());
        return 1;
    }
}
