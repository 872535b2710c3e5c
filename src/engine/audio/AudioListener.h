#pragma once
/// AudioListener: the component that marks where a scene is heard from, and the global pause over every audio
/// source that does not ignore it.

#include <vector>

#include "engine/scene/Behaviour.h"

namespace sixages {

class AudioSource;

/// As a component it marks the object a scene listens from (its camera, or its canvas where it has no other
/// camera). Sounds are not positional, so where the listener stands changes no sound; the pause is
/// process-wide and belongs to no listener object. Main thread only.
class AudioListener final : public Behaviour {
public:
    /// Holds (true) or releases (false) every sound of every source that does not ignore the listener's
    /// pause; such sources started while it holds stay silent until it releases. False at start.
    static void SetPause(bool paused);
    /// Whether the pause holds.
    static bool Pause();

private:
    friend class AudioSource;

    static std::vector<AudioSource*>& Sources();
};

}  // namespace sixages
