#pragma once
/// AnimationClipReader: the clip of a state in an animator controller asset.

namespace sixages {

class JsonCursor;
struct AnimationClip;
struct AnimatorController;

/// The clip at `node`: {"length": s, "loop": bool, "tracks": [...], "events": [...]}, where a track is
/// {"path": "a/b", "keys": [{"time": s, "position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z]}]}
/// (each key at least one of the three, times in order within 0..length) and an event is
/// {"time": 0..1, "method": "Name"}. Adds the tracks' paths to `controller`; fails through `node`.
AnimationClip ReadAnimationClip(const JsonCursor& node, AnimatorController& controller);

}  // namespace sixages
