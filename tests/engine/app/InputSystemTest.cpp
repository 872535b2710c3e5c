/*
 * Runs an InputSystem inside a FrameLoop and checks which events reach its sinks, and on which
 * frame. Events come from a scripted live source or from a recording, and the shared Run helper
 * notes each one with the current frame number. Script, recording and results are all keyed by
 * Time::FrameCount, so Run resets the clock first and the first frame is number 1. Comparing two
 * runs therefore compares both content and timing.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "../json/TempDirectory.h"
#include "InputTestSupport.h"
#include "engine/app/EngineHandlers.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/IInputSource.h"
#include "engine/app/InputRecording.h"
#include "engine/app/InputSystem.h"
#include "engine/core/Time.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"

namespace sixages {
namespace {

using enum InputEventKind;

// Live input scripted by frame number; counts how often it is polled.
class ScriptedSource final : public IInputSource {
public:
    // The counter is optional and belongs to the caller, so it must outlive the source.
    explicit ScriptedSource(std::map<int, std::vector<InputEvent>> script, int* polls = nullptr)
        : script_(std::move(script)), polls_(polls) {}
    void Poll(std::vector<InputEvent>& events) override {
        if (polls_ != nullptr)
            ++*polls_;
        // Frames missing from the script add nothing. Events are appended, so whatever the list
        // already holds stays.
        const auto found = script_.find(Time::FrameCount());
        if (found != script_.end())
            events.insert(events.end(), found->second.begin(), found->second.end());
    }

private:
    std::map<int, std::vector<InputEvent>> script_;
    int* polls_;
};

struct Received {
    int frame;
    InputEvent event;
    bool operator==(const Received&) const = default;
};

// Runs `dts.size()` frames of a frame loop with the platform handlers and returns what a sink received.
class InputFrames : public ::testing::Test {
protected:
    // The loop and the sink are new for each run, while the InputSystem comes from the caller and
    // keeps its source, recorder or recording.
    std::vector<Received> Run(InputSystem& input, const std::vector<float>& dts) {
        Time::Reset();
        FrameLoop loop;
        AddPlatformHandlers(loop, input, render_);
        std::vector<Received> received;
        const DisposablePtr sink = input.AddSink([&](const InputEvent& e) {
            received.push_back({Time::FrameCount(), e});
        });
        for (float dt : dts) {
            loop.RunFrame(dt);
        }
        // The sink's lambda refers to the local list, so it has to be removed before this function
        // returns and the list goes away.
        sink->Dispose();
        return received;
    }

    TempDirectory dir_;
    std::string path_ = (dir_.Path() / "session.jsonl").string();
    RenderSystem render_{std::make_unique<NullRenderDevice>()};
};

TEST_F(InputFrames, RecordThenReplayHandsOutTheSameEventsOnTheSameFramesWithTheSameTimes) {
    const std::vector<float> dts = {0.016f, 0.1f, 0.0333f, 0.02f, 0.05f};
    InputSystem live(std::make_unique<ScriptedSource>(std::map<int, std::vector<InputEvent>>{
        {1, {Pointer(PointerDown, 0, {10, 20}, {0, 0})}},
        {2, {Pointer(PointerMove, 0, {15, 18}, {5, -2}), Navigation(Move, MoveDirection::Up)}},
        {4, {Pointer(PointerUp, 1, {7, 7}, {0, 0}), Navigation(Submit), Navigation(Cancel)}},
    }));
    live.Record(std::make_unique<InputRecorder>(path_, 99));
    const std::vector<Received> recorded = Run(live, dts);
    // One event on frame 1, two on frame 2 and three on frame 4. An empty result would make the
    // later comparison meaningless, so the test stops here if the count differs.
    ASSERT_EQ(recorded.size(), 6u);

    // The live system has not been destroyed yet, so the recorded lines must reach the file
    // without waiting for the recorder's destructor.
    const auto recording = std::make_shared<const InputRecording>(InputRecording::Read(path_));
    std::vector<float> recordedDts;
    for (const InputFrame& frame : recording->frames) recordedDts.push_back(frame.dt);
    // Five frame times come back although frames 3 and 5 had no events, so quiet frames are
    // recorded too. The comparison is exact, as replay depends on identical times.
    EXPECT_EQ(recordedDts, dts);
    EXPECT_EQ(recording->seed, 99u);

    // Built without a live source, so the events of the second run can come from the recording
    // alone.
    InputSystem replay;
    replay.Replay(recording);
    EXPECT_EQ(Run(replay, dts), recorded);
}

TEST_F(InputFrames, RecordedFramesReplaceLiveEventsWhichArePolledStillAndTakeOverAfterwards) {
    const InputEvent liveEvent = Navigation(Move, MoveDirection::Left);
    const InputEvent recordedEvent = Navigation(Submit);
    int polls = 0;
    InputSystem input(std::make_unique<ScriptedSource>(
        std::map<int, std::vector<InputEvent>>{{1, {liveEvent}}, {2, {liveEvent}}, {3, {liveEvent}}},
        &polls));
    auto recording = std::make_shared<InputRecording>();
    // Frame 2 is recorded with no events, and that still silences the live event of frame 2. Frame
    // 3 lies past the recording, so live input returns.
    recording->frames = {{1, 0.1f, {recordedEvent}}, {2, 0.1f, {}}};
    input.Replay(recording);
    EXPECT_EQ(Run(input, {0.1f, 0.1f, 0.1f}), (std::vector<Received>{{1, recordedEvent}, {3, liveEvent}}));
    // Polled on all three frames, including the two whose live events are discarded.
    EXPECT_EQ(polls, 3);
}

TEST_F(InputFrames, SinksRunInTheOrderAddedUntilDisposed) {
    InputSystem input(std::make_unique<ScriptedSource>(
        std::map<int, std::vector<InputEvent>>{{1, {Navigation(Submit)}}, {2, {Navigation(Cancel)}}}));
    std::vector<std::pair<char, InputEventKind>> calls;
    // Declared before the first sink because that sink's lambda refers to it, and filled in once
    // the second sink is added.
    DisposablePtr second;
    const DisposablePtr first = input.AddSink([&](const InputEvent& e) {
        calls.emplace_back('a', e.kind);
        // Removes the second sink while an event is being handed out. It still receives that
        // Submit but not the Cancel of the next frame, where this line runs again on the disposed
        // handle.
        second->Dispose();
    });
    second = input.AddSink([&](const InputEvent& e) { calls.emplace_back('b', e.kind); });
    Run(input, {0.1f, 0.1f});
    EXPECT_EQ(calls,
              (std::vector<std::pair<char, InputEventKind>>{{'a', Submit}, {'b', Submit}, {'a', Cancel}}));
}

}  // namespace
}  // namespace sixages
