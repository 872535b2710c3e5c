// A path animated by several clips is bound once: the controller keeps one entry per path and notes which
// channels any clip keys, so the animator writes only those and leaves the others to scripts.
#include "engine/anim/AnimationClipReader.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Vector3.h"
#include "engine/json/FloatText.h"
#include "engine/json/JsonCursor.h"

namespace sixages {
namespace {

// The index of `path` among the controller's paths, added when new.
int PathIndex(AnimatorController& controller, const std::string& path) {
    const auto found = std::ranges::find(controller.paths, path, &AnimatedPath::path);
    if (found != controller.paths.end()) {
        return static_cast<int>(found - controller.paths.begin());
    }
    controller.paths.push_back({path});
    return static_cast<int>(controller.paths.size()) - 1;
}

// Keys write their vectors as [x, y, z]; a wrong count is reported with a short array as written, which
// shows at a glance the number that was dropped or added; a long one only by its length.
Vector3 ReadXyz(const JsonCursor& node) {
    constexpr std::size_t kShownElements = 8;
    const nlohmann::json& value = node.Value();
    if (value.is_array() && value.size() != 3) {
        node.Fail("expected 3 numbers [x, y, z], found " +
                  (value.size() <= kShownElements ? value.dump()
                                                  : "an array of " + std::to_string(value.size()) + " elements"));
    }
    return node.Vector3();
}

void ReadKey(const JsonCursor& node, float& previous, float length, TransformTrack& track) {
    node.AllowOnly({"time", "position", "rotation", "scale"});
    const JsonCursor timeNode = node.At("time");
    const float time = timeNode.Number();
    if (time < 0.0f || time > length) {
        timeNode.Fail("must lie within 0.." + FormatFloat(length) + ", the clip's length");
    }
    if (time < previous) {
        timeNode.Fail("is earlier than the key before it");
    }
    previous = time;
    bool keyed = false;
    for (const auto& [name, keys] :
         {std::pair{"position", &track.position}, std::pair{"rotation", &track.rotation},
          std::pair{"scale", &track.scale}}) {
        if (const auto value = node.Find(name)) {
            keys->push_back({time, ReadXyz(*value)});
            keyed = true;
        }
    }
    if (!keyed) {
        node.Fail("a key needs a position, rotation or scale");
    }
}

TransformTrack ReadTrack(const JsonCursor& node, float length, AnimatorController& controller,
                         const AnimationClip& clip) {
    node.AllowOnly({"path", "keys"});
    const JsonCursor pathNode = node.At("path");
    TransformTrack track;
    track.path = PathIndex(controller, pathNode.String());
    if (std::ranges::find(clip.tracks, track.path, &TransformTrack::path) != clip.tracks.end()) {
        pathNode.Fail("has a track in this clip already");
    }
    const JsonCursor keysNode = node.At("keys");
    float previous = 0.0f;
    for (const JsonCursor& key : keysNode.Elements()) {
        ReadKey(key, previous, length, track);
    }
    if (track.position.empty() && track.rotation.empty() && track.scale.empty()) {
        keysNode.Fail("a track needs at least one key");
    }
    AnimatedPath& animated = controller.paths[static_cast<std::size_t>(track.path)];
    animated.position |= !track.position.empty();
    animated.rotation |= !track.rotation.empty();
    animated.scale |= !track.scale.empty();
    return track;
}

AnimationEvent ReadEvent(const JsonCursor& node) {
    node.AllowOnly({"time", "method"});
    const JsonCursor timeNode = node.At("time");
    AnimationEvent event{timeNode.Number(), node.At("method").String()};
    if (event.time < 0.0f || event.time > 1.0f) {
        timeNode.Fail("must lie within 0..1, a fraction of the clip's length");
    }
    return event;
}

}  // namespace

AnimationClip ReadAnimationClip(const JsonCursor& node, AnimatorController& controller) {
    node.AllowOnly({"length", "loop", "tracks", "events"});
    AnimationClip clip;
    const JsonCursor lengthNode = node.At("length");
    clip.length = lengthNode.Number();
    if (!(clip.length > 0.0f)) {
        lengthNode.Fail("must be greater than 0");
    }
    clip.loop = node.Or("loop", false);
    for (const JsonCursor& track : node.ElementsOr("tracks")) {
        clip.tracks.push_back(ReadTrack(track, clip.length, controller, clip));
    }
    for (const JsonCursor& event : node.ElementsOr("events")) {
        clip.events.push_back(ReadEvent(event));
    }
    std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
    return clip;
}

}  // namespace sixages
