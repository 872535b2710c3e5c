#pragma once
/// AnimatorControllerLoader: reads animator controller assets, JSON files in assets/anim/.
///
/// A controller is {"parameters": [...], "layers": [...]}:
/// - parameter: {"name": "Moving", "type": "Float" | "Bool" | "Trigger", "default": number or bool};
/// - layer: {"name": "Base", "weight": 0..1 (1), "defaultState": name (the first), "states": [...],
///   "transitions": [...]};
/// - state: {"name": "Idle", "clip": see ReadAnimationClip, "behaviours": ["TypeName", ...]};
/// - transition: {"from": state or "Any", "to": state, "conditions": [...], "hasExitTime": bool (true when
///   an exitTime is given), "exitTime": normalised time (1), "duration": seconds (0)}; it needs a condition
///   or an exit time;
/// - condition: {"parameter": name, "mode": "If" (the default) | "IfNot" | "Greater" | "Less",
///   "threshold": number (0)}; If and IfNot test bools, If triggers, Greater and Less floats.
/// Unknown fields are errors.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace sixages {

struct AnimatorController;

/// The controller in the JSON file `file`, named after it without directory and extension. Throws
/// std::runtime_error naming the file, and where the document is wrong its JSON pointer:
/// "<file>: /layers/0/states/2/clip/length: must be greater than 0".
std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::filesystem::path& file);
/// The controller in <assetsRoot>/anim/<name>.json, named `name`; throws as LoadAnimatorController(file).
std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::filesystem::path& assetsRoot,
                                                                 std::string_view name);
/// The controller in the JSON `text`, named after `file` without directory and extension; `file` names
/// it in messages. Throws as LoadAnimatorController.
AnimatorController ParseAnimatorController(std::string_view text, const std::string& file);

}  // namespace sixages
