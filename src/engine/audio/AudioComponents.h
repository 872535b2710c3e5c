#pragma once
/// AudioComponents: makes the audio component types nameable in templates.

namespace sixages {

/// Registers AudioSource with its fields: clip (a resource path, "Sound/Fx/collect", checked against
/// AudioClips' folder when a template is read), volume, loop and ignoreListenerPause. Call once at start-up.
void RegisterAudioComponents();

}  // namespace sixages
