// The application as a player starts it, headless through the real scenes: the splash, the fade, the
// loading scene, the menu; driven by pointer and keyboard events through the frame's input phase.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/EngineHandlers.h"
#include "engine/app/EngineSetup.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/IInputSource.h"
#include "engine/app/InputSystem.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/di/Context.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "game/persistence/BackgroundCompletions.h"
#include "game/screens/ScreenRect.h"
#include "game/screens/menus/MainMenu.h"
#include "game/shell/ApplicationProgram.h"
#include "game/support/utils/Analytics.h"
#include "game/ui_framework/CustomButton.h"
#include "game/ui_framework/WindowState.h"

#include "PersistenceTestSupport.h"

namespace sixages::game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kKey = "0123456789abcdef0123456789ABCDEF";

// Hands out the events a test queues, in the next input phase.
class QueuedInput final : public IInputSource {
public:
    void Poll(std::vector<InputEvent>& events) override {
        events.insert(events.end(), queue.begin(), queue.end());
        queue.clear();
    }
    std::vector<InputEvent> queue;
};

class Application_ : public DataDirectory {
protected:
    static void SetUpTestSuite() { InitializeEngine(SIXAGES_ASSETS_DIR); }
    void SetUp() override {
        DataDirectory::SetUp();
        setenv(Analytics::kKeyVariable, kKey, 1);
        Time::Reset();
        Random::InitState(3);
        EventSystem::Main().Reset();
        Application::ResetQuit();
        loop.SetRenderEnabled(false);
        AddEngineHandlers(loop);
        BackgroundCompletions::AddTo(loop);
        loop.AddHandler(FramePhase::Input, [this] { input.Update(); });
    }
    void TearDown() override {
        program.reset();
        unsetenv(Analytics::kKeyVariable);
        Application::ResetQuit();
        DataDirectory::TearDown();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame(kFrame);
    }
    void Send(InputEvent event) {
        source->queue.push_back(event);
        Frames(1);
    }
    void Tap(Vector2 at) {
        Send({InputEventKind::PointerDown, 0, at, {}, 0, MoveDirection::None});
        Send({InputEventKind::PointerUp, 0, at, {}, 0, MoveDirection::None});
    }
    static InputEvent Key(InputEventKind kind, MoveDirection direction = MoveDirection::None) {
        return {kind, 0, {}, {}, 0, direction};
    }
    // The running context called `name`; null until it runs.
    static Context* Running(const char* name) { return ProjectContext::Get().FindChild(name); }
    // Starts the program and runs frames until the menu has opened.
    Container& StartAtTheMenu() {
        program = std::make_unique<ApplicationProgram>(SIXAGES_ASSETS_DIR);
        for (int i = 0; i < 600 && Running("[MENU CONTEXT]") == nullptr; ++i) Frames(1);
        EXPECT_NE(Running("[MENU CONTEXT]"), nullptr);
        Frames(90);  // 15 frames, then the 1 s fade from black
        return Running("[MENU CONTEXT]")->GetContainer();
    }
    static std::string Selected() {
        SceneObject* selected = EventSystem::Main().CurrentSelectedGameObject();
        return selected != nullptr ? selected->Name() : "none";
    }
    std::string EventsFile() const {
        std::ifstream in(Dir() / Analytics::kEventsFile);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    FrameLoop loop;
    QueuedInput* source = new QueuedInput;
    InputSystem input{std::unique_ptr<IInputSource>(source)};
    const DisposablePtr ui = input.AddSink([](const InputEvent& e) { EventSystem::Main().Process(e); });
    std::unique_ptr<ApplicationProgram> program;
};

TEST_F(Application_, StartsAtTheSplashThenOpensTheMenuWithNewGameSelected) {
    LogCapture log;
    program = std::make_unique<ApplicationProgram>(SIXAGES_ASSETS_DIR);
    Frames(3);
    Context* splash = Running("[SPLASH CONTEXT]");
    ASSERT_NE(splash, nullptr) << "the first scene's context starts by itself";
    EXPECT_EQ(splash->GetContainer().Resolve<WindowState>()->CurrentWindowName(), "SplashScreen");
    EXPECT_EQ(ProjectContext::Get().GetContainer().Resolve<WindowState>()->CurrentWindowName(), "BlackScreen")
        << "the fade to black has begun";
    Frames(200);
    Context* menu = Running("[MENU CONTEXT]");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Running("[SPLASH CONTEXT]"), nullptr) << "gone with its scene";
    EXPECT_EQ(menu->GetContainer().Resolve<WindowState>()->CurrentWindowName(), "MainMenu");
    EXPECT_EQ(Selected(), "NewGame");
    const std::string events = EventsFile();
    EXPECT_NE(events.find("\"event\":\"START_GAME\""), std::string::npos) << events;
    EXPECT_EQ(std::count(events.begin(), events.end(), '\n'), 1) << "once per entry into the menu";
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Analytics event START_GAME"));
    for (const LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find(kKey), std::string::npos) << "the key is never logged: " << line.text;
    }
}

TEST_F(Application_, BackOnTheMainMenuLeavesItOpen) {
    Container& menu = StartAtTheMenu();
    Send(Key(InputEventKind::Cancel));
    EXPECT_EQ(menu.Resolve<WindowState>()->CurrentWindowName(), "MainMenu");
    EXPECT_TRUE(menu.Resolve<MainMenuView>()->IsShow());
}

TEST_F(Application_, TheKeyboardMovesBetweenTheButtonsAndExitQuits) {
    StartAtTheMenu();
    Send(Key(InputEventKind::Move, MoveDirection::Up));
    EXPECT_EQ(Selected(), "Exit") << "nothing to continue: Continue is passed over and the list wraps round";
    Send(Key(InputEventKind::Move, MoveDirection::Up));
    EXPECT_EQ(Selected(), "NewGame");
    Send(Key(InputEventKind::Move, MoveDirection::Down));
    EXPECT_EQ(Selected(), "Exit");
    Send(Key(InputEventKind::Submit));
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Application_, NewGameLoadsTheGameSceneWithAFreshProgressRecord) {
    Container& menu = StartAtTheMenu();
    Tap(ScreenRectOf(menu.Resolve<MainMenuView>()->NewGame()).Center());
    for (int i = 0; i < 600 && Running("[GAME CONTEXT]") == nullptr; ++i) Frames(1);
    ASSERT_NE(Running("[GAME CONTEXT]"), nullptr);
    EXPECT_EQ(Running("[MENU CONTEXT]"), nullptr);
    auto data = ProjectContext::Get().GetContainer().Resolve<ICommonPlayerDataService<CommonPlayerData>>()->GetData();
    EXPECT_EQ(*data, CommonPlayerData{});
}

}  // namespace
}  // namespace sixages::game
