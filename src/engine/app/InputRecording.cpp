// One JSON object per line keeps a recording readable and lets a reader name the line of a fault. Floats
// are stored as the doubles they widen to, which read back to the same float bit for bit, so a replay
// hands out exactly the events and frame times that were recorded. Lines are parsed with faults as
// std::invalid_argument, and Read puts the file and line in front of them. Reader and writer accept the same
// values: a number beyond the float range would read as infinity, which JSON cannot hold (it would be
// written back as null), and a frame longer than the frame loop simulates is no frame the game could run.
// A recording is read a chunk at a time (never held whole as text) and holds at most kMaxFrame frames, so
// neither a huge file nor an absurd frame number can make a replay take hours or the memory of the machine.
#include "engine/app/InputRecording.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/app/FrameLoop.h"
#include "engine/json/Files.h"
#include "engine/json/FloatText.h"
#include "engine/json/JsonText.h"

namespace sixages {
namespace {

using Json = nlohmann::ordered_json;
// Written into every header and required unchanged by ParseHeader, so raising it makes recordings
// already on disk unreadable.
constexpr int kVersion = 1;

// The size is spelled out at each table: too many rows fail to compile, while a count that is too
// large adds entries with an empty name.
template <class E, std::size_t N>
using NameTable = std::array<std::pair<E, std::string_view>, N>;

constexpr NameTable<InputEventKind, 9> kKinds{{
    {InputEventKind::PointerDown, "PointerDown"},
    {InputEventKind::PointerMove, "PointerMove"},
    {InputEventKind::PointerUp, "PointerUp"},
    {InputEventKind::Move, "Move"},
    {InputEventKind::Submit, "Submit"},
    {InputEventKind::Cancel, "Cancel"},
    {InputEventKind::DebugToggle, "DebugToggle"},
    {InputEventKind::Steer, "Steer"},
    {InputEventKind::Hidden, "Hidden"},
}};

constexpr NameTable<MoveDirection, 5> kDirections{{
    {MoveDirection::None, "None"},
    {MoveDirection::Left, "Left"},
    {MoveDirection::Right, "Right"},
    {MoveDirection::Up, "Up"},
    {MoveDirection::Down, "Down"},
}};

// Relies on the table holding every value passed in, so a new enumerator needs its row before an
// event with it can be recorded.
template <class E, std::size_t N>
std::string NameOf(const NameTable<E, N>& table, E value) {
    return std::string(
        std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == value; })->second);
}

// Matches the name exactly, case included; `field` serves only the error message.
template <class E, std::size_t N>
E ValueOf(const NameTable<E, N>& table, const std::string& name, const char* field) {
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.second == name; });
    if (found == table.end()) {
        // The message lists every accepted name, so a typo in a hand-edited recording can be
        // corrected from the error alone.
        std::string names;
        for (const auto& entry : table) {
            names += (names.empty() ? "" : ", ") + std::string(entry.second);
        }
        throw std::invalid_argument(std::string("\"") + field + "\" cannot be \"" + name + "\" (" + names +
                                    ")");
    }
    return found->first;
}

bool IsPointer(InputEventKind kind) {
    return kind == InputEventKind::PointerDown || kind == InputEventKind::PointerMove ||
           kind == InputEventKind::PointerUp;
}

const Json& Member(const Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end()) {
        throw std::invalid_argument(std::string("\"") + name + "\" is missing");
    }
    return *found;
}

// Throws std::invalid_argument when `value` cannot be stored as a recording's number.
void CheckFinite(float value, const char* name) {
    if (!std::isfinite(value)) {
        throw std::invalid_argument(std::string("\"") + name + "\" must be a number within the float range");
    }
}

// Throws std::invalid_argument when `dt` is no frame time the frame loop runs.
void CheckFrameTime(float dt) {
    if (!(dt >= 0.0f)) {
        throw std::invalid_argument("\"dt\" must not be negative");
    }
    if (dt > FrameLoop::kMaxFrameTime) {
        throw std::invalid_argument("\"dt\" must be at most " +
                                    FormatFloatRoundTrip(FrameLoop::kMaxFrameTime) + " s, got " +
                                    FormatFloatRoundTrip(dt));
    }
}

// Throws std::invalid_argument when `number` is no frame a recording holds.
void CheckFrameNumber(int number) {
    if (number < 1 || number > InputRecording::kMaxFrame) {
        throw std::invalid_argument("\"frame\" must be a whole number from 1 to " +
                                    std::to_string(InputRecording::kMaxFrame));
    }
}

// Throws std::invalid_argument unless `direction` is a walking direction a device can hold.
void CheckSteer(Vector2 direction) {
    // Must come before the length test, because a NaN component makes the squared length NaN,
    // which compares as not too long.
    CheckFinite(direction.x, "x");
    CheckFinite(direction.y, "y");
    constexpr float kLongest = 1.0f + 1e-5f;  // a normalised diagonal may round a hair above 1
    // Compares squares to spare the root: (0.6, 0.8) gives about 1 and passes, (1, 1) gives 2 and
    // is refused.
    if (direction.SqrMagnitude() > kLongest * kLongest) {
        throw std::invalid_argument("a Steer direction must not be longer than 1");
    }
}

// Whole numbers count as well, so a "dt" or "x" written as 0 reads the same as 0.0.
float FloatMember(const Json& object, const char* name) {
    const Json& value = Member(object, name);
    if (!value.is_number()) {
        throw std::invalid_argument(std::string("\"") + name + "\" must be a number");
    }
    // The range is checked after narrowing, since a value such as 1e39 is an ordinary double and
    // only becomes infinite as a float.
    const auto number = static_cast<float>(value.get<double>());
    CheckFinite(number, name);
    return number;
}

// Tests the type before the range, so 1.0 is refused although its value is whole. The bounds are
// 64-bit, which lets callers check against the full 32-bit ranges before they narrow the result.
std::int64_t IntegerMember(const Json& object, const char* name, std::int64_t low, std::int64_t high) {
    const Json& value = Member(object, name);
    // An unsigned number above the int64 range comes out of get negative, so the low bounds of 0
    // and 1 used in this file turn it away too.
    if (!value.is_number_integer() || value.get<std::int64_t>() < low || value.get<std::int64_t>() > high) {
        throw std::invalid_argument(std::string("\"") + name + "\" must be a whole number from " +
                                    std::to_string(low) + " to " + std::to_string(high));
    }
    return value.get<std::int64_t>();
}

std::string StringMember(const Json& object, const char* name) {
    const Json& value = Member(object, name);
    if (!value.is_string()) {
        throw std::invalid_argument(std::string("\"") + name + "\" must be a string");
    }
    return value.get<std::string>();
}

Json ObjectOf(std::string_view line) {
    Json json = ReadJsonText(line);
    if (!json.is_object()) {
        throw std::invalid_argument("a line must hold one JSON object");
    }
    return json;
}

// Stores only the members that the event's kind uses: Submit becomes {"kind":"Submit"} and Move
// adds just its direction. Whatever else the event carried is lost and reads back as the default,
// so a kind that starts using another member needs it added here and in EventFromJson alike.
Json EventToJson(const InputEvent& event) {
    // The ordered JSON type keeps members as they are added, so "kind" comes first and equal
    // events give equal text.
    Json json{{"kind", NameOf(kKinds, event.kind)}};
    if (IsPointer(event.kind)) {
        for (const auto& [value, name] : {std::pair{event.position.x, "x"}, std::pair{event.position.y, "y"},
                                          std::pair{event.delta.x, "dx"}, std::pair{event.delta.y, "dy"}}) {
            CheckFinite(value, name);
        }
        json["pointer"] = event.pointerId;
        json["x"] = static_cast<double>(event.position.x);
        json["y"] = static_cast<double>(event.position.y);
        json["dx"] = static_cast<double>(event.delta.x);
        json["dy"] = static_cast<double>(event.delta.y);
        json["button"] = event.button;
    } else if (event.kind == InputEventKind::Move) {
        json["direction"] = NameOf(kDirections, event.direction);
    } else if (event.kind == InputEventKind::Steer) {
        CheckSteer(event.position);
        json["x"] = static_cast<double>(event.position.x);
        json["y"] = static_cast<double>(event.position.y);
    }
    return json;
}

InputEvent EventFromJson(const Json& json) {
    if (!json.is_object()) {
        throw std::invalid_argument("each of \"events\" must be an object");
    }
    // Held as 64 bits so that IntegerMember compares before the cast to 32 bits, which would
    // otherwise wrap a larger number unnoticed.
    constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();
    InputEvent event;
    // The kind is read first because it decides which other members must be present; members the
    // kind does not use are ignored.
    event.kind = ValueOf(kKinds, StringMember(json, "kind"), "kind");
    if (IsPointer(event.kind)) {
        event.pointerId = static_cast<std::int32_t>(IntegerMember(json, "pointer", 0, kIntMax));
        event.position = {FloatMember(json, "x"), FloatMember(json, "y")};
        event.delta = {FloatMember(json, "dx"), FloatMember(json, "dy")};
        event.button = static_cast<std::int32_t>(IntegerMember(json, "button", 0, kIntMax));
    } else if (event.kind == InputEventKind::Move) {
        event.direction = ValueOf(kDirections, StringMember(json, "direction"), "direction");
    } else if (event.kind == InputEventKind::Steer) {
        event.position = {FloatMember(json, "x"), FloatMember(json, "y")};
        CheckSteer(event.position);
    }
    return event;
}

std::uint32_t ParseHeader(std::string_view line) {
    const Json json = ObjectOf(line);
    const Json& version = Member(json, "version");
    // Tested ahead of the seed, so a file of another version is refused for its version and not
    // for some detail of its contents.
    if (!version.is_number_integer() || version.get<std::int64_t>() != kVersion) {
        throw std::invalid_argument("\"version\" must be " + std::to_string(kVersion) +
                                    " (is this an input recording?)");
    }
    return static_cast<std::uint32_t>(
        IntegerMember(json, "seed", 0, std::numeric_limits<std::uint32_t>::max()));
}

InputFrame ParseFrame(std::string_view line, int previous) {
    const Json json = ObjectOf(line);
    InputFrame frame;
    frame.frame = static_cast<int>(IntegerMember(json, "frame", 1, InputRecording::kMaxFrame));
    if (frame.frame <= previous) {
        throw std::invalid_argument("frame " + std::to_string(frame.frame) + " does not come after frame " +
                                    std::to_string(previous));
    }
    frame.dt = FloatMember(json, "dt");
    CheckFrameTime(frame.dt);
    const Json& events = Member(json, "events");
    if (!events.is_array()) {
        throw std::invalid_argument("\"events\" must be an array");
    }
    for (const Json& event : events) {
        frame.events.push_back(EventFromJson(event));
    }
    return frame;
}

// The lines of a file one at a time, without their ends (a last line without one counts too), read a
// chunk at a time so that a long recording is never held as text; a line over kMaxLineBytes is refused.
class LineReader {
public:
    explicit LineReader(const std::string& path) : path_(path), in_(path, std::ios::binary) {
        if (!in_) {
            const int error = errno;
            throw std::runtime_error("Cannot read file " + path + ": " + std::strerror(error));
        }
    }

    // The next line into `line`; false at the end of the file. std::invalid_argument for an over-long line,
    // std::runtime_error naming the file when reading fails.
    bool Next(std::string& line) {
        for (;;) {
            const std::size_t end = pending_.find('\n', start_);
            if ((end == std::string::npos ? pending_.size() : end) - start_ > InputRecording::kMaxLineBytes) {
                throw std::invalid_argument("the line is longer than " +
                                            std::to_string(InputRecording::kMaxLineBytes) + " bytes");
            }
            if (end != std::string::npos) {
                line.assign(pending_, start_, end - start_);
                start_ = end + 1;
                return true;
            }
            pending_.erase(0, std::exchange(start_, 0));
            if (!Refill()) {
                line = std::exchange(pending_, {});
                return !line.empty();
            }
        }
    }

private:
    bool Refill() {
        std::array<char, 65536> chunk;
        in_.read(chunk.data(), chunk.size());
        if (in_.bad()) {
            throw std::runtime_error("Cannot read file " + path_);
        }
        pending_.append(chunk.data(), static_cast<std::size_t>(in_.gcount()));
        return in_.gcount() > 0;
    }

    std::string path_;
    std::ifstream in_;
    std::string pending_;
    std::size_t start_ = 0;
};

}  // namespace

// A binary search over the rising frame numbers. With frames 3 and 7, asking for 5 stops at 7,
// which is not equal, so the result is null. The pointer goes into `frames` and holds only while
// that vector is unchanged.
const InputFrame* InputRecording::Find(int frame) const {
    const auto found = std::lower_bound(frames.begin(), frames.end(), frame,
                                        [](const InputFrame& f, int number) { return f.frame < number; });
    return found != frames.end() && found->frame == frame ? &*found : nullptr;
}

InputRecording InputRecording::Read(const std::string& path) {
    LineReader lines(path);
    InputRecording recording;
    std::string line;
    std::size_t number = 1;
    try {
        if (!lines.Next(line)) {
            throw std::invalid_argument("the file is empty; a recording starts with its header line");
        }
        recording.seed = ParseHeader(line);
        for (++number; lines.Next(line); ++number) {
            recording.frames.push_back(ParseFrame(line, recording.LastFrame()));
        }
    } catch (const std::invalid_argument& e) {
        throw std::runtime_error(path + ":" + std::to_string(number) + ": " + e.what());
    }
    return recording;
}

InputRecorder::InputRecorder(std::string path, std::uint32_t seed) : path_(std::move(path)) {
    const std::filesystem::path parent = std::filesystem::path(path_).parent_path();
    // A bare file name has no parent, and then there is no directory to create.
    if (!parent.empty()) {
        CreateDirectories(parent);
    }
    // Binary mode keeps '\n' a single byte on every platform. A failed open is not tested here; it
    // leaves the stream in a failed state, which the header's WriteLine reports.
    out_.open(path_, std::ios::binary | std::ios::trunc);
    WriteLine(WriteJsonText(Json{{"version", kVersion}, {"seed", seed}}));
}

void InputRecorder::Write(const InputFrame& frame) {
    Json events = Json::array();
    try {
        CheckFrameNumber(frame.frame);
        CheckFrameTime(frame.dt);
        for (const InputEvent& event : frame.events) {
            events.push_back(EventToJson(event));
        }
    } catch (const std::invalid_argument& e) {
        throw std::runtime_error("Cannot record frame " + std::to_string(frame.frame) + " to " + path_ +
                                 ": " + e.what());
    }
    WriteLine(WriteJsonText(
        Json{{"frame", frame.frame}, {"dt", static_cast<double>(frame.dt)}, {"events", std::move(events)}}));
}

void InputRecorder::WriteLine(const std::string& line) {
    out_ << line << '\n';
    out_.flush();
    // Tested after the flush, because until then the text may only sit in the buffer and a full
    // disk would go unseen. The failed state stays set, so later calls throw as well.
    if (!out_) {
        throw std::runtime_error("Cannot write the input recording " + path_);
    }
}

}  // namespace sixages
