#pragma once
/// Frame timing: the frame loop advances it once per frame; everything else reads it.

namespace sixages {

/// Process-wide frame clock. All values are in seconds; FrameCount counts frames begun since Reset.
class Time {
public:
    /// Scaled duration of the current frame. [Units: s] [Limit: >= 0]
    static float DeltaTime();
    /// Duration of the current frame, ignoring the time scale. [Units: s]
    static float UnscaledDeltaTime();
    /// Scaled time since Reset, at the start of the current frame. [Units: s]
    static double CurrentTime();
    /// Unscaled time since Reset, at the start of the current frame. [Units: s]
    static double UnscaledTime();
    /// Number of frames begun since Reset; 0 before the first frame.
    static int FrameCount();
    /// Factor applied to DeltaTime and CurrentTime. [Limit: >= 0]
    static float TimeScale();
    static void SetTimeScale(float scale);

    /// Starts a new frame that lasts `unscaledDelta` seconds. Called by the frame loop only.
    static void BeginFrame(float unscaledDelta);
    /// Back to the state before the first frame, with a time scale of 1.
    static void Reset();
};

}  // namespace sixages
