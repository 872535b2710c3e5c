// Entry point of Six Ages: reads the command line, sets up the process-wide services and hands the frames to
// the platform's main loop. Windowed runs draw every frame, take input from SDL and use the real clock,
// clamped; headless runs have a null renderer and no SDL video, and use a fixed frame time. A replay brings
// its own seed and frame times, so a headless replay repeats a windowed session frame by frame. Failing to
// get a window or a GL context has an exit status of its own, so a launcher can fall back to an offscreen
// run; so has a data directory that another running game holds.
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/AssetsRoot.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Demo.h"
#include "engine/app/EngineHandlers.h"
#include "engine/app/EngineSetup.h"
#include "engine/app/FrameClock.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/InputRecording.h"
#include "engine/app/InputSystem.h"
#include "engine/app/InstanceLock.h"
#include "engine/app/MainLoop.h"
#include "engine/app/SdlInput.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/debug/DebugView.h"
#include "engine/render/IRenderDevice.h"
#include "engine/render/RenderDevices.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"
#include "game/persistence/BackgroundCompletions.h"
#include "game/shell/ApplicationProgram.h"
#include "game/shell/AutoPlayReport.h"
#include "game/shell/AutoPlayer.h"
#include "game/shell/GameProgram.h"

namespace {

using namespace sixages;

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitNoDisplay = 3;
constexpr int kExitLocked = 4;
// A run a signal ended exits as a shell reports a process killed by it, after the same clean shutdown.
constexpr int kExitSignalBase = 128;

// No window or GL context could be had.
class NoDisplay : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::unique_ptr<IRenderDevice> OpenDevice(const AppOptions& options) {
    WindowOptions window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.fullscreen = options.fullscreen;
    try {
        return CreateRenderDevice(options.headless, window);
    } catch (const std::exception& e) {
        throw NoDisplay(std::string("cannot open the game window: ") + e.what());
    }
}

// The render system lives until the process ends: closing it would unload the GL driver, whose one-time
// allocations LeakSanitizer would then report as leaks, and the process's end closes the window anyway.
RenderSystem& KeptRenderSystem(const AppOptions& options) {
    static RenderSystem* const render = new RenderSystem(OpenDevice(options));
    return *render;
}

// What the run shows, kept until its frames end.
struct Shown {
    std::unique_ptr<Scene> demo;
    std::unique_ptr<game::GameProgram> game;
    std::unique_ptr<game::ApplicationProgram> application;
};

// Without a scene (or with the first one, "SplashScene") the game starts as a player starts it: splash,
// then menu. The demo is built here; "Game" goes straight into the game scene with its project context and
// HUD; any other name loads from assets/scenes.
Shown ShowScene(const std::string& name, const std::string& assets) {
    Shown shown;
    if (name.empty() || name == "SplashScene") {
        shown.application = std::make_unique<game::ApplicationProgram>(assets);
    } else if (name == "Demo") {
        shown.demo = std::make_unique<Scene>(name);
        BuildInteractiveDemo(*shown.demo);
    } else if (name == "Game") {
        shown.game = std::make_unique<game::GameProgram>(assets);
    } else {
        SceneManager::Main().LoadSceneAsync(name, LoadSceneMode::Single);
    }
    return shown;
}

std::optional<std::int64_t> FrameLimit(const AppOptions& options, const InputRecording* replay) {
    if (options.frames) {
        return options.frames;
    }
    return replay ? std::optional<std::int64_t>(replay->LastFrame()) : std::nullopt;
}

// Saves the screenshots due this frame; a failure is reported and the run goes on. False when one failed.
bool SaveScreenshots(const RenderSystem& render, const std::vector<ScreenshotRequest>& screenshots) {
    bool saved = true;
    for (const ScreenshotRequest& shot : screenshots) {
        if (shot.frame != Time::FrameCount()) {
            continue;
        }
        try {
            render.SaveScreenshot(shot.path);
            Log::Info("Saved frame " + std::to_string(shot.frame) + " to " + shot.path);
        } catch (const std::runtime_error& e) {
            std::fprintf(stderr, "sixages: %s\n", e.what());
            saved = false;
        }
    }
    return saved;
}

// False, with one line each, when the run ended before a screenshot's frame.
bool AllScreenshotsReached(const std::vector<ScreenshotRequest>& screenshots, std::int64_t frames) {
    bool reached = true;
    for (const ScreenshotRequest& shot : screenshots) {
        if (shot.frame > frames) {
            std::fprintf(
                stderr, "sixages: no screenshot %s: the run ended after frame %lld, before frame %lld\n",
                shot.path.c_str(), static_cast<long long>(frames), static_cast<long long>(shot.frame));
            reached = false;
        }
    }
    return reached;
}

// What a run did: its frames, and whether every screenshot asked for was saved.
struct RunResult {
    std::int64_t frames = 0;
    bool screenshotsSaved = true;
};

// The program an autoplay run plays: the game scene's when sent straight there, else the application's.
const game::IPlayedProgram& PlayedProgram(const Shown& shown) {
    return shown.game ? static_cast<const game::IPlayedProgram&>(*shown.game) : *shown.application;
}

// Live input comes from SDL in a window and from nowhere headless; an autoplay run adds its own to it.
std::unique_ptr<IInputSource> InputSource(const AppOptions& options, RenderSystem& render, const Shown& shown,
                                          game::AutoPlayReport& report) {
    std::unique_ptr<IInputSource> live =
        options.headless ? nullptr : std::make_unique<SdlInput>(render.Device());
    if (!options.autoplay) {
        return live;
    }
    return std::make_unique<game::AutoPlayer>(std::move(live), PlayedProgram(shown), report);
}

// One run: what it shows and what feeds it, made before its first frame and kept until its last (the browser
// calls for the frames after main has returned). The window comes before the sound, so that a missing display
// is the first thing the run reports.
class Session {
public:
    Session(const AppOptions& options, std::shared_ptr<const InputRecording> replay, const std::string& assets)
        : options_(options),
          replay_(std::move(replay)),
          render_(KeptRenderSystem(options)),
          clock_(options.headless || options.dt ? FrameClock::Fixed(options.dt.value_or(1.0f / 60.0f))
                                                : FrameClock::Real()),
          limit_(FrameLimit(options, replay_.get())) {
        const std::uint32_t seed = replay_ ? replay_->seed : options.seed;
        Random::InitState(seed);
        auto recorder =
            options.recordPath.empty() ? nullptr : std::make_unique<InputRecorder>(options.recordPath, seed);
        Audio::Init(options.headless);
        loop_.SetRenderEnabled(!options.headless);
        AddEngineHandlers(loop_);
        game::BackgroundCompletions::AddTo(loop_);
        shown_ = ShowScene(options.scene, assets);
        input_ = std::make_unique<InputSystem>(InputSource(options, render_, shown_, report_));
        input_->Replay(replay_);
        input_->Record(std::move(recorder));
        // The UI takes every input event first; F3 shows or hides the navigation mesh and the colliders.
        debug_ = std::make_unique<DebugView>(render_);
        debug_->SetEnabled(options.debugDraw);
        uiInput_ = input_->AddSink([](const InputEvent& event) { EventSystem::Main().Process(event); });
        debugKey_ = input_->AddSink([debug = debug_.get()](const InputEvent& event) {
            if (event.kind == InputEventKind::DebugToggle)
                debug->Toggle();
        });
        uiDrawing_ = AttachUi(render_);
        AddPlatformHandlers(loop_, *input_, render_);
    }

    // Runs one frame; false, running none, once the frame limit or a quit request is reached. Recorded frames
    // keep their recorded length. An autoplay run's report gets each frame's simulated length, the time it
    // took and its main-thread CPU time.
    bool Frame() {
        if (Application::IsQuitRequested() || (limit_ && Time::FrameCount() >= *limit_)) {
            return false;
        }
        const float live = clock_.Next();
        const InputFrame* recorded = replay_ ? replay_->Find(Time::FrameCount() + 1) : nullptr;
        const float dt = recorded ? recorded->dt : live;
        if (options_.autoplay) {
            game::RunReportedFrame(loop_, dt, PlayedProgram(shown_), report_);
        } else {
            loop_.RunFrame(dt);
        }
        screenshotsSaved_ = SaveScreenshots(render_, options_.screenshots) && screenshotsSaved_;
        return true;
    }

    // Ends the run after its last frame: the report, then the scenes and contexts while the sound still runs.
    RunResult Finish() {
        if (!options_.reportPath.empty()) {
            report_.Write(options_.reportPath, Application::PeakResidentMemoryKiB());
        }
        shown_.game.reset();
        shown_.application.reset();
        SceneManager::Main().UnloadAll();
        Audio::Shutdown();
        return RunResult{Time::FrameCount(), screenshotsSaved_};
    }

private:
    AppOptions options_;
    std::shared_ptr<const InputRecording> replay_;
    RenderSystem& render_;
    FrameClock clock_;
    std::optional<std::int64_t> limit_;
    FrameLoop loop_;
    Shown shown_;
    game::AutoPlayReport report_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<DebugView> debug_;
    DisposablePtr uiInput_;
    DisposablePtr debugKey_;
    DisposablePtr uiDrawing_;
    bool screenshotsSaved_ = true;
};

// The frames run as the platform runs them (RunMainLoop): in a loop here, or one per animation frame in a
// browser, where this returns before the first frame and the status goes to the page. The data directory's
// lock is held until the last frame has run.
int Run(const AppOptions& options) {
    Application::CatchQuitSignals();
    Application::SetPersistentDataPath(options.dataDir.empty() ? Application::DefaultPersistentDataPath()
                                                               : options.dataDir);
    std::shared_ptr<const InstanceLock> lock = InstanceLock::Acquire(Application::PersistentDataPath());
    std::shared_ptr<const InputRecording> replay;
    if (!options.replayPath.empty()) {
        replay = std::make_shared<const InputRecording>(InputRecording::Read(options.replayPath));
    }
    const std::string assets = AssetsRoot();
    InitializeEngine(assets);
    auto session = std::make_shared<Session>(options, std::move(replay), assets);
    return RunMainLoop([session] { return session->Frame(); },
                       [session, lock, screenshots = options.screenshots] {
                           const RunResult result = session->Finish();
                           std::printf("Six Ages %s: ran %lld frames\n", Application::Version().c_str(),
                                       static_cast<long long>(result.frames));
                           const bool reached = AllScreenshotsReached(screenshots, result.frames);
                           if (const int signal = Application::QuitSignal(); signal != 0) {
                               return kExitSignalBase + signal;
                           }
                           return result.screenshotsSaved && reached ? 0 : kExitFailed;
                       });
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    try {
        options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "sixages: %s\n", e.what());
        return kExitUsage;
    }
    if (options.help) {
        std::printf("%s", UsageText().c_str());
        return 0;
    }
    // An autoplay run starts at the splash and presses New game through the menu, unless it is sent straight
    // into the game scene.
    if (options.autoplay && !options.scene.empty() && options.scene != "Game" &&
        options.scene != "SplashScene") {
        std::fprintf(stderr, "sixages: --autoplay plays from the splash or the game scene; drop --scene %s\n",
                     options.scene.c_str());
        return kExitUsage;
    }
    if (options.version) {
        std::printf("Six Ages %s\n", Application::Version().c_str());
        return 0;
    }
    try {
        return Run(options);
    } catch (const NoDisplay& e) {
        std::fprintf(stderr, "sixages: %s\n", e.what());
        return kExitNoDisplay;
    } catch (const InstanceLockHeld& e) {
        std::fprintf(stderr, "sixages: %s\n", e.what());
        return kExitLocked;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sixages: %s\n", e.what());
        return kExitFailed;
    }
}
