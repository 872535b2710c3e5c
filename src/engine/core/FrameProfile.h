#pragma once
/// FrameProfile: the main thread's CPU time per frame and the named spans of work that ran in it, for run
/// reports and benchmarks; off (and nearly free) unless a run asks for it.

#include <cstdint>
#include <string>
#include <vector>

namespace sixages {

/// CPU time the calling thread has used so far, from the thread's CPU clock (so it does not grow while
/// the thread waits or the machine is busy with other work). [Units: ms]
double ThreadCpuMilliseconds();

/// One named piece of work of a frame: its CPU time summed over every time it ran in the frame.
struct ProfileSpan {
    /// What ran ("nav build", "context start [GAME CONTEXT]").
    std::string name;
    /// Its CPU time in the frame, nested spans included. [Units: ms]
    double ms = 0.0;
};

/// A finished frame: its main-thread CPU time and its spans, longest first.
struct FrameRecord {
    /// [Units: ms]
    double cpuMs = 0.0;
    std::vector<ProfileSpan> spans;
};

/// Collects on the thread that enabled it; spans opened on any other thread are ignored.
class FrameProfile {
public:
    /// Spans shorter than this are left out of a frame's record. [Units: ms]
    static constexpr double kMinSpanMs = 0.05;

    /// Turns collection on or off for the calling thread.
    static void SetEnabled(bool enabled);
    /// Whether the calling thread collects.
    static bool Enabled();
    /// Starts a frame: its CPU time counts from now and its span list is empty.
    static void BeginFrame();
    /// Ends the frame started last and hands out its record (empty when collection is off).
    static FrameRecord EndFrame();
    /// Adds `ms` to the span `name` of the current frame. [Units: ms]
    static void AddSpan(const std::string& name, double ms);
};

/// Times its own life on the thread CPU clock as a span of the current frame: `ProfileScope scope("nav
/// build");`. Does nothing when collection is off.
class ProfileScope {
public:
    explicit ProfileScope(const char* name);
    /// A name built at run time (it is built whether or not collection is on: for work that runs rarely).
    explicit ProfileScope(std::string name);
    ~ProfileScope();
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;

private:
    std::string name_;
    double start_ = -1.0;  // negative while collection is off
};

}  // namespace sixages
