#pragma once
/// FrameLoop: the eight phases every frame runs through, in windowed and headless mode alike.

#include <cstdint>
#include <functional>
#include <vector>

namespace sixages {

/// The phases of a frame, in the order they run.
enum class FramePhase {
    Input,       ///< platform events become UI pointer, move and submit events
    Physics,     ///< zero or more fixed steps; see FrameLoop::kFixedStep
    Update,      ///< behaviours, container tickables, rx timers, the main-thread dispatcher, completion checks
    Animation,   ///< animators advance, state callbacks and animation events fire
    Tweens,      ///< tweens advance and complete
    LateUpdate,  ///< behaviours' LateUpdate
    Render,      ///< drawing; skipped headless
    EndOfFrame,  ///< destroyed scene objects go, end-of-frame waits complete
};

/// Runs registered handlers phase by phase. Within a phase, handlers run by `order` (lower first), ties in
/// registration order. Physics handlers run once per fixed step that the frame's time makes due.
class FrameLoop {
public:
    /// Length of one physics step. [Units: s]
    static constexpr float kFixedStep = 1.0f / 50.0f;
    /// Longest frame the loop simulates: a longer one (a huge --dt, a scaled frame) counts as this long,
    /// so no frame time can keep the physics steps running. [Units: s]
    static constexpr float kMaxFrameTime = 1.0f;
    /// Most physics steps one frame runs; time beyond them is dropped rather than carried over.
    static constexpr int kMaxStepsPerFrame = 50;

    /// Adds a handler; it runs in every later frame. Not to be called from inside a handler.
    void AddHandler(FramePhase phase, std::function<void()> handler, int order = 0);
    /// Skips the render phase (headless runs).
    void SetRenderEnabled(bool enabled) { renderEnabled_ = enabled; }
    /// Starts a frame of `dt` seconds, at most kMaxFrameTime (Time::BeginFrame), and runs every phase; the
    /// physics phase runs at most kMaxStepsPerFrame steps. [Units: s] [Limit: >= 0]
    void RunFrame(float dt);
    /// Physics steps run so far.
    std::int64_t FixedStepCount() const { return fixedSteps_; }

private:
    struct Handler {
        FramePhase phase;
        int order;
        std::function<void()> run;
    };
    void RunPhase(FramePhase phase);

    std::vector<Handler> handlers_;  // kept sorted by (phase, order), stable
    float fixedAccumulator_ = 0.0f;
    std::int64_t fixedSteps_ = 0;
    bool renderEnabled_ = true;
};

}  // namespace sixages
