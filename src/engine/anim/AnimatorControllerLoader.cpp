// Every name in the asset is resolved here, once: conditions hold parameter indices, transitions state
// indices, so playing a controller never looks a name up. Parameter names are checked for hash collisions
// too, since scripts address parameters by hash alone.
#include "engine/anim/AnimatorControllerLoader.h"

#include <algorithm>
#include <vector>

#include "engine/anim/AnimationClipReader.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/json/JsonCursor.h"
#include "engine/json/JsonDocument.h"

namespace sixages {
namespace {

// Reserved word for the `from` of a transition. ReadState refuses it as a state name, so it cannot
// be ambiguous.
constexpr std::string_view kAny = "Any";

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Reads one parameter and appends it once its hash is known to be new. The search runs before the
// append, so a parameter is compared only with those declared earlier.
void ReadParameter(const JsonCursor& node, AnimatorController& controller) {
    node.AllowOnly({"name", "type", "default"});
    const JsonCursor nameNode = node.At("name");
    AnimatorParameter parameter;
    parameter.name = nameNode.String();
    parameter.nameHash = Animator::StringToHash(parameter.name);
    // OneOf yields a position in the name list, and the cast holds only while that list and the
    // enum keep the same order.
    parameter.type = static_cast<AnimatorParameterType>(node.At("type").OneOf(kAnimatorParameterTypeNames));
    if (const auto value = node.Find("default")) {
        const bool isFloat = parameter.type == AnimatorParameterType::Float;
        // The declared type decides how the default is read: a number for Float, a JSON boolean
        // for Bool and Trigger. Without a default the value stays 0.
        parameter.defaultValue = isFloat ? value->Number() : (value->Boolean() ? 1.0f : 0.0f);
    }
    const int same = controller.FindParameter(parameter.nameHash);
    if (same >= 0) {
        const std::string& other = controller.parameters[static_cast<std::size_t>(same)].name;
        // One search by hash catches both a repeated name and two different names with equal
        // hashes; comparing the names picks the message that tells the asset's author which it is.
        nameNode.Fail(other == parameter.name ? "parameter " + Quoted(other) + " is declared already"
                                              : "hashes like " + Quoted(other) + "; rename one of them");
    }
    controller.parameters.push_back(std::move(parameter));
}

// Finds only states already in `layer`, so every state has to be read before a default state or
// transition is resolved.
int StateIndex(const JsonCursor& node, const AnimatorLayer& layer) {
    const std::string name = node.String();
    const auto found = std::ranges::find(layer.states, name, &AnimatorState::name);
    if (found == layer.states.end()) {
        node.Fail("unknown state " + Quoted(name) + " in layer " + Quoted(layer.name));
    }
    return static_cast<int>(found - layer.states.begin());
}

// Keeps conditions to tests that make sense for the stored value: a Float needs a comparison, a
// Bool can be tested either way, and a Trigger can only be tested for being set.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
        case AnimatorParameterType::Bool:
            return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
        case AnimatorParameterType::Trigger:
            return mode == AnimatorConditionMode::If;
    }
    return false;
}

// Reads one condition and ties it to a parameter by index, so the parameters must already be
// complete. Fail has to leave the function, since the next step uses the index as a subscript.
AnimatorCondition ReadCondition(const JsonCursor& node, const AnimatorController& controller) {
    node.AllowOnly({"parameter", "mode", "threshold"});
    const JsonCursor parameterNode = node.At("parameter");
    const std::string name = parameterNode.String();
    AnimatorCondition condition;
    condition.parameter = controller.FindParameter(Animator::StringToHash(name));
    if (condition.parameter < 0) {
        parameterNode.Fail("unknown parameter " + Quoted(name));
    }
    const AnimatorParameterType type =
        controller.parameters[static_cast<std::size_t>(condition.parameter)].type;
    // An omitted mode stays If, which fits Bool and Trigger. Only a Float can therefore reach the
    // second failure, which is why its message names that type: a Float parameter "Speed" with no
    // mode is refused.
    if (const auto mode = node.Find("mode")) {
        condition.mode = static_cast<AnimatorConditionMode>(mode->OneOf(kAnimatorConditionModeNames));
        if (!ModeFits(condition.mode, type)) {
            mode->Fail("does not apply to the " +
                       std::string(kAnimatorParameterTypeNames[static_cast<int>(type)]) + " parameter " +
                       Quoted(name));
        }
    } else if (!ModeFits(condition.mode, type)) {
        node.Fail("a Float parameter needs a mode, Greater or Less");
    }
    // Read whatever the mode, though only Greater and Less use it. Greater without a threshold
    // tests for a value above 0.
    condition.threshold = node.Or("threshold", 0.0f);
    return condition;
}

float NonNegative(const JsonCursor& node, std::string_view name, float fallback) {
    const auto member = node.Find(name);
    const float value = member ? member->Number() : fallback;
    if (value < 0.0f) {
        // `member` is used without a test because the fallbacks passed in are 1 and 0: a negative
        // value can only have come from the asset.
        member->Fail("must not be negative");
    }
    return value;
}

// Reads one transition against a layer whose states are complete, turning both ends into state
// indices.
AnimatorTransition ReadTransition(const JsonCursor& node, const AnimatorLayer& layer,
                                  const AnimatorController& controller) {
    node.AllowOnly({"from", "to", "conditions", "hasExitTime", "exitTime", "duration"});
    AnimatorTransition transition;
    const JsonCursor from = node.At("from");
    // "Any" is compared first, since StateIndex would reject it as an unknown state. `to` has no
    // such case, so a transition cannot lead to "Any".
    transition.from = from.String() == kAny ? kAnyState : StateIndex(from, layer);
    transition.to = StateIndex(node.At("to"), layer);
    for (const JsonCursor& condition : node.ElementsOr("conditions")) {
        transition.conditions.push_back(ReadCondition(condition, controller));
    }
    // Giving an exit time is enough to make the transition wait for it: "exitTime": 0.9 alone
    // waits for 0.9. "hasExitTime": true alone waits for the fallback of 1, the end of the first
    // pass, and an explicit false wins over a given exit time.
    transition.hasExitTime = node.Or("hasExitTime", node.Find("exitTime").has_value());
    transition.exitTime = NonNegative(node, "exitTime", 1.0f);
    transition.duration = NonNegative(node, "duration", 0.0f);
    // With neither a condition nor an exit time, nothing would hold the transition back and its
    // source state would be left straight away.
    if (!transition.hasExitTime && transition.conditions.empty()) {
        node.Fail("a transition needs a condition or an exit time");
    }
    return transition;
}

// Reads one state. `layer` holds only the states before it, as the caller appends the result
// afterwards, so the duplicate check does not meet the state itself.
AnimatorState ReadState(const JsonCursor& node, const AnimatorLayer& layer, AnimatorController& controller) {
    node.AllowOnly({"name", "clip", "behaviours"});
    const JsonCursor nameNode = node.At("name");
    AnimatorState state;
    state.name = nameNode.String();
    if (state.name == kAny) {
        nameNode.Fail(Quoted(kAny) + " stands for any state in transitions; choose another name");
    }
    if (std::ranges::find(layer.states, state.name, &AnimatorState::name) != layer.states.end()) {
        nameNode.Fail("state " + Quoted(state.name) + " is declared already in this layer");
    }
    state.nameHash = Animator::StringToHash(state.name);
    // The controller is passed as mutable because the clip's tracks add their paths to it; tracks
    // then refer to those paths by index.
    state.clip = ReadAnimationClip(node.At("clip"), controller);
    for (const JsonCursor& behaviour : node.ElementsOr("behaviours")) {
        // Only the type names are kept. Whether they are registered shows when an animator begins
        // and creates its own instances.
        state.behaviours.push_back(behaviour.String());
    }
    return state;
}

// Reads in dependency order, whatever the order of members in the asset: states first, then the
// default state and the transitions that refer to them by name.
AnimatorLayer ReadLayer(const JsonCursor& node, AnimatorController& controller) {
    node.AllowOnly({"name", "weight", "defaultState", "states", "transitions"});
    const JsonCursor nameNode = node.At("name");
    AnimatorLayer layer;
    layer.name = nameNode.String();
    if (std::ranges::find(controller.layers, layer.name, &AnimatorLayer::name) != controller.layers.end()) {
        nameNode.Fail("layer " + Quoted(layer.name) + " is declared already");
    }
    layer.defaultWeight = node.Or("weight", 1.0f);
    if (layer.defaultWeight < 0.0f || layer.defaultWeight > 1.0f) {
        // The member is certain to exist here, because the fallback of 1 lies within the range.
        node.At("weight").Fail("must lie within 0..1");
    }
    const JsonCursor states = node.At("states");
    for (const JsonCursor& state : states.Elements()) {
        layer.states.push_back(ReadState(state, layer, controller));
    }
    if (layer.states.empty()) {
        states.Fail("a layer needs at least one state");
    }
    // Without this member the index stays 0, so the layer starts in the first state listed.
    if (const auto defaultState = node.Find("defaultState")) {
        layer.defaultState = StateIndex(*defaultState, layer);
    }
    for (const JsonCursor& transition : node.ElementsOr("transitions")) {
        layer.transitions.push_back(ReadTransition(transition, layer, controller));
    }
    return layer;
}

// Parameters are read before layers because conditions store parameter indices. Layers are
// appended one at a time, which lets ReadLayer check a name against the layers already read.
AnimatorController ReadController(const JsonCursor& root, std::string name) {
    root.AllowOnly({"parameters", "layers"});
    AnimatorController controller;
    controller.name = std::move(name);
    for (const JsonCursor& parameter : root.ElementsOr("parameters")) {
        ReadParameter(parameter, controller);
    }
    const JsonCursor layers = root.At("layers");
    for (const JsonCursor& layer : layers.Elements()) {
        controller.layers.push_back(ReadLayer(layer, controller));
    }
    if (controller.layers.empty()) {
        layers.Fail("a controller needs at least one layer");
    }
    return controller;
}

// The controller is named after its file, without directory and extension.
AnimatorController ReadController(const JsonDocument& document) {
    // "assets/anim/door.json" gives the name "door".
    return ReadController(document.Root(), std::filesystem::path(document.File()).stem().string());
}

}  // namespace

// The result is shared as const, so many animators can play one loaded controller while each keeps
// its own values elsewhere.
std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::filesystem::path& file) {
    return std::make_shared<const AnimatorController>(ReadController(JsonDocument::Read(file)));
}

std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::filesystem::path& assetsRoot,
                                                                 std::string_view name) {
    // With the root "assets" and the name "door" this reads "assets/anim/door.json", and the
    // controller is then named "door" again.
    return LoadAnimatorController(assetsRoot / "anim" / (std::string(name) + ".json"));
}

// Takes the JSON from memory, with the same checks as a loaded asset; `file` provides the
// controller's name, so "test.json" gives "test".
AnimatorController ParseAnimatorController(std::string_view text, const std::string& file) {
    return ReadController(JsonDocument(file, text));
}

}  // namespace sixages
