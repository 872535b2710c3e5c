#pragma once
/// InputRecording: a session's input, frame by frame with each frame's time, as a file of JSON lines that
/// --record writes and --replay reads back.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/InputEvent.h"

namespace sixages {

/// One frame of a session: its number, its length and the input events it handed out.
struct InputFrame {
    /// Frame number as Time::FrameCount gives it during the frame. [Limit: 1 to InputRecording::kMaxFrame]
    int frame = 1;
    /// Unscaled length of the frame. [Units: s] [Limit: >= 0, <= FrameLoop::kMaxFrameTime]
    float dt = 0.0f;
    /// The frame's events, in the order they were handed out.
    std::vector<InputEvent> events;

    /// Same number, time and events.
    bool operator==(const InputFrame&) const = default;
};

/// A recorded session read back. The file's first line is {"version":1,"seed":N}; each further line is one
/// frame, {"frame":F,"dt":S,"events":[...]}, with frame numbers rising.
struct InputRecording {
    /// Highest frame number a recording holds: 10 million frames, about 46 hours at 60 frames a second.
    static constexpr int kMaxFrame = 10'000'000;
    /// Longest line read. [Units: bytes]
    static constexpr std::size_t kMaxLineBytes = 1024 * 1024;

    /// Seed of the global Random the session ran with.
    std::uint32_t seed = 0;
    /// The frames, by rising frame number.
    std::vector<InputFrame> frames;

    /// The recorded frame `frame`; null when the recording has none of that number.
    const InputFrame* Find(int frame) const;
    /// Number of the last recorded frame; 0 when there are none.
    int LastFrame() const { return frames.empty() ? 0 : frames.back().frame; }

    /// Reads the recording at `path` line by line (never the whole text at once); std::runtime_error
    /// "<path>:<line>: <what is wrong>" for a malformed line (a frame number over kMaxFrame, a line over
    /// kMaxLineBytes among them), or naming the path when the file cannot be read.
    static InputRecording Read(const std::string& path);
};

/// Writes a session to a file as it runs, one line per frame, each line flushed at once so that a crash
/// keeps the session so far.
class InputRecorder {
public:
    /// Creates or empties the file at `path` and writes the header with `seed`; std::runtime_error naming the
    /// path when it cannot be written.
    InputRecorder(std::string path, std::uint32_t seed);

    /// Appends `frame`; std::runtime_error naming the path when the write fails or the frame holds a value a
    /// recording cannot (a frame number over InputRecording::kMaxFrame, a frame time beyond
    /// FrameLoop::kMaxFrameTime, a coordinate that is not finite).
    void Write(const InputFrame& frame);

private:
    void WriteLine(const std::string& line);

    std::string path_;
    std::ofstream out_;
};

}  // namespace sixages
