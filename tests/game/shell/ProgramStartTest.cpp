// The program's start as a player meets it: the game scene comes up with the start pop-up, and play starts
// only when a press reaches its OK button through the frame's input phase and the UI's event system.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app/EngineHandlers.h"
#include "engine/app/EngineSetup.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/IInputSource.h"
#include "engine/app/InputSystem.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/di/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/persistence/BackgroundCompletions.h"
#include "game/screens/ScreenRect.h"
#include "game/screens/popups/StartPopUp.h"
#include "game/shell/GameProgram.h"
#include "game/ui_framework/WindowState.h"

#include "PersistenceTestSupport.h"
#include "QueuedInput.h"

namespace sixages::game {
namespace {

// Runs a whole GameProgram with rendering off and scripted pointer events in place of a real
// device. The fixture resets the shared clock, random state and event system, then hangs the
// engine's handlers, the background completions and the input update on one FrameLoop. A tap waits
// in the queue until a frame's input phase polls it. From there InputSystem hands it to the sink,
// which passes it to EventSystem::Main(), so nothing reaches the UI unless a frame runs.
constexpr float kFrame = 1.0f / 60.0f;

class ProgramStart : public DataDirectory {
protected:
    static void SetUpTestSuite() { InitializeEngine(SIXAGES_ASSETS_DIR); }
    void SetUp() override {
        DataDirectory::SetUp();
        Time::Reset();
        Random::InitState(9);
        EventSystem::Main().Reset();
        loop.SetRenderEnabled(false);
        AddEngineHandlers(loop);
        BackgroundCompletions::AddTo(loop);
        loop.AddHandler(FramePhase::Input, [this] { input.Update(); });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame(kFrame);
    }
    // A press and release at `at`, in two frames.
    void Tap(Vector2 at) {
        // Each poll takes the whole queue, so press and release need a frame each to arrive in
        // separate input phases.
        source->queue.push_back({InputEventKind::PointerDown, 0, at, {}, 0, MoveDirection::None});
        Frames(1);
        source->queue.push_back({InputEventKind::PointerUp, 0, at, {}, 0, MoveDirection::None});
        Frames(1);
    }

    FrameLoop loop;
    // `input` owns this object; the raw pointer is kept only for queueing. It must be declared
    // before `input`, since members are initialised in declaration order.
    QueuedInput* source = new QueuedInput;
    InputSystem input{std::unique_ptr<IInputSource>(source)};
    const DisposablePtr ui = input.AddSink([](const InputEvent& e) { EventSystem::Main().Process(e); });
};

TEST_F(ProgramStart, WaitsOnTheStartPopUpUntilAPressInsideOkStartsPlay) {
    GameProgram program(SIXAGES_ASSETS_DIR);
    while (program.GameContext() == nullptr) Frames(1);
    Frames(120);
    Container& game = program.GameContext()->GetContainer();
    EXPECT_FALSE(program.IsPlaying()) << "the program does not press OK by itself";
    EXPECT_EQ(game.Resolve<WindowState>()->CurrentWindowName(), "StartPopUp");
    const Rect ok = ScreenRectOf(game.Resolve<StartPopUpView>()->OkButton());
    // 20 units past the right edge at mid-height, so the press misses in x alone.
    Tap({ok.x + ok.width + 20.0f, ok.y + ok.height * 0.5f});
    EXPECT_FALSE(program.IsPlaying()) << "a press beside the button";
    Tap(ok.Center());
    EXPECT_TRUE(program.IsPlaying());
    EXPECT_EQ(game.Resolve<WindowState>()->CurrentWindowName(), "GetType");
}

}  // namespace
}  // namespace sixages::game
