// Scene changes through test scenes whose contexts write to a journal, with a stand-in for the project's
// black screen that runs each fade on a timer of its duration and calls the signal's completion at its end.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/EngineHandlers.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/di/Context.h"
#include "engine/di/Installer.h"
#include "engine/di/SignalBus.h"
#include "engine/rx/FrameStreams.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "game/shell/loading/SceneLoadingManager.h"
#include "game/simulation/UidGenerator.h"
#include "game/simulation/signals/GameSignals.h"
#include "game/simulation/signals/SignalInstaller.h"
#include "game/support/utils/FrameProcesses.h"
#include "game/support/utils/LoadingProcessor.h"
#include "game/ui_framework/UiMarkers.h"
#include "game/ui_framework/VelvixInstaller.h"
#include "game/ui_framework/WindowBase.h"

namespace sixages::game {
namespace {

// One journal entry. The frame number and progress are taken at the moment of writing, so a test
// can check timings after the whole run is over.
struct Line {
    std::string what;
    long frame;
    float progress;
};

// Shared with the fixture through a global because the installers come from factories that take no
// arguments. The fixture points it at its `lines` before anything can write, and Write does not
// check it for null.
std::vector<Line>* journal = nullptr;
// Null until the fixture has built its loading manager, and until then entries carry a progress of
// 0.
SceneLoadingManager* manager = nullptr;

void Write(const std::string& what) {
    journal->push_back(
        {what, static_cast<long>(Time::FrameCount()), manager ? manager->GetProgress() : 0.0f});
}

// Writes "run <context>" when its context starts.
template <int N>
class JournalInstaller final : public IInstaller {
public:
    void InstallBindings(Container&) override { Write(N == 0 ? "run [MENU CONTEXT]" : "run [GAME CONTEXT]"); }
};

// The project layer's black-screen window, without views.
class BlackScreenStandIn final : public WindowBase, public IPopUp {
public:
    std::string Name() const override { return "BlackScreen"; }

protected:
    void AddControllers() override {}
};

class ProjectInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override {
        container.BindInterfacesAndSelf<BlackScreenStandIn, IWindow>().AsSingle();
    }
};

class SceneLoading : public ::testing::Test {
protected:
    // The order matters: the journal is set before any context can start, and the project context
    // is started before its signal bus is used. "Start" is loaded and settled before the manager
    // exists, so that each test begins with a scene to leave.
    SceneLoading() {
        Time::Reset();
        journal = &lines;
        PrefabLibrary::SetMainAssetsRoot(SIXAGES_TEST_ASSETS);
        SceneContext::RegisterType();
        InstallerRegistry::Register("MenuJournal", [] { return std::make_shared<JournalInstaller<0>>(); });
        InstallerRegistry::Register("GameJournal", [] { return std::make_shared<JournalInstaller<1>>(); });
        loop.SetRenderEnabled(false);
        AddEngineHandlers(loop);
        loop.AddHandler(
            FramePhase::Update, [this] { WriteSceneChanges(); }, 1000);
        Context& project = ProjectContext::Get();
        project.AddInstaller(std::make_shared<SignalInstaller>());
        project.AddInstaller(std::make_shared<ProjectInstaller>());
        project.AddInstaller(std::make_shared<VelvixInstaller>(EWindowLayer::Project));
        project.Start();
        bus = &project.GetContainer().GetSignalBus();
        // The completion is copied into the timer's callback, since the signal itself is only a
        // reference during this call. A signal may come without one, hence the check before the
        // call.
        subscriptions.Add(bus->Subscribe<SignalBlackScreen>([](const SignalBlackScreen& s) {
            Write(std::string(s.IsShow ? "fade to black " : "fade from black ") + std::to_string(s.Duration));
            rx::Timer(s.Duration).Subscribe([complete = s.Complete](const long&) {
                if (complete)
                    complete();
            });
        }));
        subscriptions.Add(
            bus->Subscribe<SignalGameInit>([](const SignalGameInit&) { Write("SignalGameInit"); }));
        SceneManager::Main().LoadSceneAsync("Start", LoadSceneMode::Single);
        Run(2);
        // Drops the entries of the set-up itself, such as "+Start". The list in `scenes` is kept,
        // so leaving that scene is still noticed and written as "-Start".
        lines.clear();
        loadingManager =
            std::make_unique<SceneLoadingManager>(ProjectContext::Get().GetContainer().Resolve<SignalBus>());
        manager = loadingManager.get();
    }
    // `manager` is cleared before the object it points to is destroyed, because Write reads
    // progress through it. `journal` goes last, so an entry written while scenes and contexts are
    // torn down still has somewhere to go.
    ~SceneLoading() override {
        subscriptions.Dispose();
        manager = nullptr;
        loadingManager.reset();
        SceneManager::Main().UnloadAll();
        ProjectContext::Reset();
        TweenManager::Clear();
        journal = nullptr;
    }

    // Steps are a fixed 1/60 s, so 60 frames make one second and the tests can state durations as
    // frame counts.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) loop.RunFrame(1.0f / 60.0f);
    }
    // "+<scene>" and "-<scene>" for every scene loaded or unloaded during the frame's update.
    void WriteSceneChanges() {
        // Compares this frame's scenes with those of the previous call and writes the differences,
        // unloads before loads. If both fell in one frame, "-Start" would come ahead of
        // "+LoadingScene"; the opposite order in the first test therefore shows that the load
        // landed on an earlier frame.
        std::vector<std::string> now;
        for (Scene* scene : SceneManager::Main().LoadedScenes()) {
            if (scene->RootCount() == 0)
                continue;  // listed, still loading
            now.push_back(scene->Name());
        }
        for (const auto& name : scenes) {
            if (std::ranges::find(now, name) == now.end())
                Write("-" + name);
        }
        for (const auto& name : now) {
            if (std::ranges::find(scenes, name) == scenes.end())
                Write("+" + name);
        }
        scenes = now;
    }
    // Gives the first entry with this text. The reference points into `lines`, so it holds only
    // until the journal next grows or is cleared.
    const Line& Find(const std::string& what) {
        const auto found = std::ranges::find(lines, what, &Line::what);
        EXPECT_NE(found, lines.end()) << what;
        return *found;
    }
    std::vector<std::string> Whats() {
        std::vector<std::string> whats;
        for (const Line& line : lines) whats.push_back(line.what);
        return whats;
    }

    FrameLoop loop;
    std::vector<Line> lines;
    // Names of the scenes that had content at the last comparison.
    std::vector<std::string> scenes;
    SignalBus* bus = nullptr;
    CompositeDisposable subscriptions;
    std::unique_ptr<SceneLoadingManager> loadingManager;
};

TEST_F(SceneLoading, AChangeRunsItsStepsInOrderWithTheirTimings) {
    UidGenerator::Clear();
    // Takes the first identity after a clear, then reserves 42. LoadScene has to reset the
    // generator within the call itself, as no frame runs before the same first identity is
    // expected again.
    const int fresh = UidGenerator::NextUid();
    UidGenerator::Reserve(Uid(42));
    loadingManager->LoadScene("Game");
    EXPECT_EQ(loadingManager->CurrentScene(), "Game") << "set before the scene has loaded";
    EXPECT_EQ(UidGenerator::NextUid(), fresh) << "identities start afresh";
    // 200 frames are about 3.3 s, enough for the one-second fade, both scene loads and the start
    // of the fade back.
    Run(200);
    EXPECT_EQ(Whats(), (std::vector<std::string>{"fade to black 1.000000", "+LoadingScene", "-Start", "+Game",
                                                 "-LoadingScene", "run [GAME CONTEXT]",
                                                 "fade from black 1.000000", "SignalGameInit"}));
    const long start = Find("fade to black 1.000000").frame;
    // One second is 60 frames at this step; the upper bound leaves two more for the timer and the
    // load to come through.
    EXPECT_GE(Find("+LoadingScene").frame - start, 60) << "the load waits for the whole 1 s fade";
    EXPECT_LE(Find("+LoadingScene").frame - start, 62);
    // 15 frames are a quarter of a second between the context's start and the fade back.
    EXPECT_EQ(Find("fade from black 1.000000").frame - Find("run [GAME CONTEXT]").frame, 15);
    EXPECT_EQ(Find("SignalGameInit").frame - Find("fade from black 1.000000").frame, 1)
        << "fired during the fade from black, one frame after it starts";
    EXPECT_FLOAT_EQ(Find("fade to black 1.000000").progress, 0.0f);
    EXPECT_FLOAT_EQ(Find("-Start").progress, 0.5f) << "the loading scene is in";
    EXPECT_FLOAT_EQ(Find("SignalGameInit").progress, 1.0f);
    EXPECT_FLOAT_EQ(loadingManager->GetProgress(), 1.0f);
}

TEST_F(SceneLoading, OnlyTheExactMenuNameStartsTheMenuContext) {
    loadingManager->LoadScene(EScene::MainMenu);
    Run(200);
    // Called only for its check that the entry exists.
    Find("run [MENU CONTEXT]");
    lines.clear();
    // "mainmenu" differs only in case: the game context is looked for, and that scene has none.
    loadingManager->LoadScene("mainmenu");
    // The exception comes out of RunFrame on the frame that looks for the context, so Run ends
    // early and the rest of the 200 frames are not played.
    try {
        Run(200);
        FAIL() << "the change should stop";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[RunContextProcess] Cannot find context with name: [GAME CONTEXT]");
    }
    EXPECT_EQ(std::ranges::count(Whats(), "fade from black 1.000000"), 0) << "the screen stays black";
}

// Five frames are well inside the 60 of the fade to black, so the second request arrives while the
// first change is running. It is dropped rather than queued: after 200 more frames there is still
// just one fade to black. The reload's fade is counted without running a frame, so a change that
// is accepted sends its signal within the call.
TEST_F(SceneLoading, ASecondChangeWhileOneRunsIsRefused) {
    loadingManager->LoadScene("Game");
    Run(5);
    loadingManager->LoadScene("MainMenu");
    EXPECT_EQ(loadingManager->CurrentScene(), "Game");
    Run(200);
    EXPECT_EQ(std::ranges::count(Whats(), "fade to black 1.000000"), 1);
    loadingManager->ReloadScene();
    EXPECT_EQ(std::ranges::count(Whats(), "fade to black 1.000000"), 2) << "once done, the next may start";
}

TEST(LoadingProcessor, AnEmptyProcessorHasNoProgressAndADisposedDelayNeverCompletes) {
    Time::Reset();
    FrameLoop loop;
    AddEngineHandlers(loop);
    auto processor = std::make_shared<LoadingProcessor>();
    EXPECT_FLOAT_EQ(processor->Progress(), 0.0f);
    // The 2 counts frames, not seconds: the second delay below completes within five frames, where
    // two seconds would take 120.
    auto delay = std::make_shared<DelayProcess>(2);
    int completed = 0;
    delay->Do([&] { ++completed; });
    // Disposed after it was started but before any frame ran, so the five frames that follow would
    // have completed it.
    delay->Dispose();
    for (int i = 0; i < 5; ++i) loop.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(completed, 0);
    // The counterpart without Dispose: it shows that five frames are enough, so the zero above is
    // due to the disposal.
    auto finishing = std::make_shared<DelayProcess>(2);
    finishing->Do([&] { ++completed; });
    for (int i = 0; i < 5; ++i) loop.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace sixages::game
