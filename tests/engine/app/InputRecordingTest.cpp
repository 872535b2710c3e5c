/*
 * Holds InputRecorder and InputRecording::Read to one format: a header line with version and seed,
 * then one JSON object per line for each recorded frame. Frames go through a real file, written by
 * the recorder or as raw text, and are compared after reading. Frame numbers must rise but may
 * leave gaps. Both sides report bad data as std::runtime_error with the path in the message, and
 * the reader adds the line number.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "../json/TempDirectory.h"
#include "InputTestSupport.h"
#include "engine/app/InputRecording.h"

namespace sixages {
namespace {

class InputRecordingFile : public ::testing::Test {
protected:
    // The stream is a temporary that closes at the end of its statement, so the text is in the
    // file before the path is returned. Earlier content is replaced, which lets a loop use the one
    // path for all its cases.
    std::string Write(const std::string& text) const {
        std::ofstream(path_) << text;
        return path_;
    }

    TempDirectory dir_;
    // Built from dir_, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    std::string path_ = (dir_.Path() / "session.jsonl").string();
};

TEST_F(InputRecordingFile, ReadsBackEveryEventAndFrameTimeBitForBit) {
    using enum InputEventKind;
    // The values sit where a text form easily loses something: 1/60 has no short decimal, 3.4e38
    // lies just below the largest float, and the normalised (1, -1) has a length of about 1, right
    // at the limit for steering. Frame 1 has no events, frame 5 has no length, and frames 3 and 4
    // are left out.
    const std::vector<InputFrame> frames = {
        {1, 1.0f / 60.0f, {}},
        {2,
         0.1f,
         {Pointer(PointerDown, 0, {0.1f, 959.0f}, {0, 0}, 2),
          Pointer(PointerMove, 3, {1e-7f, 3.4e38f}, {-0.3f, 1e10f}),
          Pointer(PointerUp, 1, {269.5f, 479.25f}, {0, -479.5f})}},
        {5,
         0.0f,
         {Navigation(Move, MoveDirection::Left), Navigation(Move, MoveDirection::Down), Navigation(Submit),
          Navigation(Cancel)}},
        {6, 0.02f, {Steering(Vector2{1.0f, -1.0f}.Normalized()), Steering({-0.3125f, 0.0f}), Steering({})}},
    };
    {
        // The largest seed, 4294967295, does not fit a signed 32-bit integer. The enclosing block
        // destroys the recorder before the file is read.
        InputRecorder recorder(path_, std::numeric_limits<std::uint32_t>::max());
        for (const InputFrame& frame : frames) {
            recorder.Write(frame);
        }
    }
    const InputRecording recording = InputRecording::Read(path_);
    EXPECT_EQ(recording.seed, std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(recording.frames, frames);
    EXPECT_EQ(recording.LastFrame(), 6);
    // Find points into the recording's own frames, so its result must not outlive the recording.
    // Frame 2 is at index 1.
    EXPECT_EQ(recording.Find(2), &recording.frames[1]);
    // A gap gives null, not the nearest frame; a replaying session then takes that frame's length
    // from its clock.
    EXPECT_EQ(recording.Find(3), nullptr);
}

TEST_F(InputRecordingFile, MalformedLinesFailNamingTheFileAndLine) {
    const std::string header = "{\"version\":1,\"seed\":7}\n";
    const std::string frame1 = "{\"frame\":1,\"dt\":0.1,\"events\":[]}\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ":1: the file is empty"},
        {"{\"version\":2,\"seed\":7}\n", ":1: \"version\" must be 1"},
        {"{\"version\":1,\"seed\":-1}\n", ":1: \"seed\" must be a whole number from 0 to 4294967295"},
        {header + "frame 1\n", ":2: "},
        {header + "[1,2]\n", ":2: a line must hold one JSON object"},
        {header + "{\"frame\":1,\"dt\":0.1}\n", ":2: \"events\" is missing"},
        {header + "{\"frame\":1,\"dt\":-0.1,\"events\":[]}\n", ":2: \"dt\" must not be negative"},
        {header + "{\"frame\":1,\"dt\":\"fast\",\"events\":[]}\n", ":2: \"dt\" must be a number"},
        {header + frame1 + frame1, ":3: frame 1 does not come after frame 1"},
        {header + frame1 + "{\"frame\":2,\"dt\":0.1,\"events\":[{\"kind\":\"Jump\"}]}\n",
         ":3: \"kind\" cannot be \"Jump\""},
        {header + "{\"frame\":1,\"dt\":0.1,\"events\":[{\"kind\":\"Move\"}]}",
         ":2: \"direction\" is missing"},
        {header +
             "{\"frame\":1,\"dt\":0.1,\"events\":[{\"kind\":\"PointerUp\",\"pointer\":0,\"x\":1,\"y\":2}]}",
         ":2: \"dx\" is missing"},
        {header + "{\"frame\":1,\"dt\":1e30,\"events\":[]}\n", ":2: \"dt\" must be at most 1 s, got 1e+30"},
        {header + "{\"frame\":1,\"dt\":1e39,\"events\":[]}\n",
         ":2: \"dt\" must be a number within the float range"},
        {header + "{\"frame\":1,\"dt\":1e400,\"events\":[]}\n", ":2: Cannot read JSON"},
        {header + "{\"frame\":1,\"dt\":0.1,\"events\":[{\"kind\":\"PointerUp\",\"pointer\":0,\"x\":1e39,"
                  "\"y\":2,\"dx\":0,\"dy\":0,\"button\":0}]}",
         ":2: \"x\" must be a number within the float range"},
        {header + "{\"frame\":1,\"dt\":0.1,\"events\":[{\"kind\":\"Steer\",\"x\":1}]}",
         ":2: \"y\" is missing"},
        {header + "{\"frame\":1,\"dt\":0.1,\"events\":[{\"kind\":\"Steer\",\"x\":1,\"y\":1}]}",
         ":2: a Steer direction must not be longer than 1"},
        // Once a headless replay ran for hours towards the last frame.
        {header + frame1 + "{\"frame\":2147483647,\"dt\":0.1,\"events\":[]}\n",
         ":3: \"frame\" must be a whole number from 1 to 10000000"},
        {header + "{\"frame\":10000001,\"dt\":0.1,\"events\":[]}\n",
         ":2: \"frame\" must be a whole number from 1 to 10000000"},
        {header + frame1 + std::string(InputRecording::kMaxLineBytes + 1, ' ') + "\n" + frame1,
         ":3: the line is longer than 1048576 bytes"},
    };
    for (const auto& [text, message] : cases) {
        try {
            InputRecording::Read(Write(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& e) {
            // Position 0 means that the message has to begin with the path and line, not merely
            // contain them.
            EXPECT_EQ(std::string(e.what()).find(path_ + message), 0u) << e.what();
        }
    }
}

// Whatever the recorder writes reads back: a value the reader refuses is refused when it is written.
TEST_F(InputRecordingFile, TheRecorderRefusesWhatTheReaderWouldRefuse) {
    using enum InputEventKind;
    const float inf = std::numeric_limits<float>::infinity();
    // JSON has no way to write infinity, so such a frame would make the file unreadable. The
    // others are well formed but over a limit: 2 s against 1 s, a length of 2 against 1, and frame
    // 10000001 against 10000000.
    const std::vector<std::pair<InputFrame, std::string>> cases = {
        {{1, 2.0f, {}}, "\"dt\" must be at most 1 s"},
        {{1, 0.1f, {Pointer(PointerMove, 0, {inf, 0.0f}, {0, 0})}},
         "\"x\" must be a number within the float range"},
        {{1, 0.1f, {Pointer(PointerMove, 0, {0.0f, 0.0f}, {0, -inf})}}, "\"dy\" must be a number"},
        {{1, 0.1f, {Steering({2.0f, 0.0f})}}, "a Steer direction must not be longer than 1"},
        {{InputRecording::kMaxFrame + 1, 0.1f, {}}, "\"frame\" must be a whole number from 1 to 10000000"},
    };
    for (const auto& [frame, message] : cases) {
        // Each case has its own recorder, so a refused frame has no bearing on the next one.
        InputRecorder recorder(path_, 1);
        try {
            recorder.Write(frame);
            ADD_FAILURE() << "wrote " << message;
        } catch (const std::runtime_error& e) {
            // The recorder's message has the path but no line number, unlike the reader's.
            EXPECT_NE(std::string(e.what()).find(path_ + ": " + message), std::string::npos) << e.what();
        }
    }
}

// Lines are read a chunk at a time: lines across chunk borders, the last one without its end, and the
// highest frame number a recording may hold.
TEST_F(InputRecordingFile, ALongRecordingIsReadLineByLineUpToTheHighestFrame) {
    std::string text = "{\"version\":1,\"seed\":7}\n";
    // Spaces after the object are valid JSON whitespace. They make each line a little over 40000
    // bytes, far below the line limit, and the whole text about 400 KB.
    const std::string padding(40000, ' ');
    for (int frame = 1; frame <= 10; ++frame) {
        text += "{\"frame\":" + std::to_string(frame) + ",\"dt\":0.1,\"events\":[]}" + padding + "\n";
    }
    // The jump from frame 10 to 10000000 is allowed, as numbers only have to rise. No newline
    // follows, so the reader must also take a line that ends with the file.
    text += "{\"frame\":" + std::to_string(InputRecording::kMaxFrame) + ",\"dt\":0.5,\"events\":[]}";
    const InputRecording recording = InputRecording::Read(Write(text));
    // An ASSERT, because the index 9 below is only valid if the frames were read.
    ASSERT_EQ(recording.frames.size(), 11u);
    EXPECT_EQ(recording.frames[9].frame, 10);
    EXPECT_EQ(recording.LastFrame(), 10'000'000);
    EXPECT_EQ(recording.frames.back().dt, 0.5f);
}

TEST_F(InputRecordingFile, AMissingFileFailsNamingIt) {
    try {
        // Nothing has been written to path_ in this test. Read must throw and not return an empty
        // recording, so that main reports a wrong --replay path and exits as failed.
        InputRecording::Read(path_);
        ADD_FAILURE() << "read a missing file";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(path_), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace sixages
