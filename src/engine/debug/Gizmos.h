#pragma once
/// Gizmos: the debug overlay's drawing pass, open to code outside the engine: passes added here run in every
/// frame the overlay draws, and the lines they draw join the overlay's own.

#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/debug/DebugLines.h"
#include "engine/rx/Disposable.h"

namespace sixages {

/// Process-wide; passes run only while a DebugView is on and drawing. Main thread only.
class Gizmos {
public:
    /// Calls `pass` in every frame a DebugView draws, after its own lines are collected, in the order passes
    /// were added, until the handle is disposed.
    static DisposablePtr AddPass(std::function<void()> pass);
    /// During a pass: a segment in world space, drawn with the overlay's lines; outside a pass: nothing.
    static void DrawLine(Vector3 from, Vector3 to, Color color);

private:
    friend class DebugView;
    /// Runs every pass, adding what they draw to `lines`.
    static void RunPasses(std::vector<DebugLine>& lines);
};

}  // namespace sixages
