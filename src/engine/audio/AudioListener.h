#pragma once
/// AudioListener: the global pause over every audio source that does not ignore it.

#include <vector>

namespace sixages {

class AudioSource;

/// Main thread only.
class AudioListener {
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
