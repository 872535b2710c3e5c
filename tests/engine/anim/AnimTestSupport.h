#pragma once
/// AnimTestSupport: a small rigged model in a scene, and controllers from the example asset or from text.

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace sixages::test {

/// The controller in `json`, as if read from "Test.json".
inline std::shared_ptr<const AnimatorController> ParseController(std::string_view json) {
    return std::make_shared<const AnimatorController>(ParseAnimatorController(json, "Test.json"));
}

/// The controller shipped in assets/anim/Example.json.
inline std::shared_ptr<const AnimatorController> ExampleController() {
    return LoadAnimatorController(SIXAGES_ASSETS_DIR, "Example");
}

/// A one-layer controller whose states A (looping, 1 s) and B (1 s) key Body's position x from 0 to 1 and
/// from 10 to 20; `extra` is spliced into the document's top level and `transitions` into the layer.
inline std::string TwoStates(std::string_view transitions, std::string_view extra = "") {
    return std::string(R"({)") + std::string(extra) + R"("layers": [{"name": "Base", "states": [
        {"name": "A", "clip": {"length": 1, "loop": true, "tracks": [{"path": "Body", "keys": [
            {"time": 0, "position": [0, 0, 0]}, {"time": 1, "position": [1, 0, 0]}]}]}},
        {"name": "B", "clip": {"length": 1, "tracks": [{"path": "Body", "keys": [
            {"time": 0, "position": [10, 0, 0]}, {"time": 1, "position": [20, 0, 0]}]}]}}],
        "transitions": [)" +
           std::string(transitions) + "]}]}";
}

/// A scene with a model "Model" whose children are "Body" and "Body/Arm". The example's state behaviour
/// does nothing unless a test registers its own.
class ModelFixture : public ::testing::Test {
protected:
    ModelFixture() { StateMachineBehaviourRegistry::Register<StateMachineBehaviour>("FinishAttack"); }

    /// A new root object `name` rigged like the model.
    sixages::SceneObject& CreateModel(std::string name) {
        sixages::SceneObject& model = scene_.CreateObject(std::move(name));
        model.CreateChild("Body").CreateChild("Arm");
        return model;
    }

    Transform& Body() const { return model_.Find("Body")->GetTransform(); }
    Transform& Arm() const { return model_.Find("Body/Arm")->GetTransform(); }
    /// An animator on `model` playing `controller`.
    static sixages::Animator& AddAnimator(std::shared_ptr<const AnimatorController> controller,
                                          sixages::SceneObject& model) {
        return model.AddComponent<sixages::Animator>(std::move(controller));
    }
    /// An animator on the model playing `controller`.
    sixages::Animator& AddAnimator(std::shared_ptr<const AnimatorController> controller) {
        return AddAnimator(std::move(controller), model_);
    }
    /// Advances `animator` by `dt` `frames` times.
    static void Play(sixages::Animator& animator, float dt, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            animator.Advance(dt);
        }
    }
    /// Whether layer `layer` of `animator` is in the state named `state`.
    static bool InState(const sixages::Animator& animator, std::string_view state, int layer = 0) {
        return animator.GetCurrentAnimatorStateInfo(layer).nameHash == sixages::Animator::StringToHash(state);
    }

    Scene scene_{"anim test"};
    sixages::SceneObject& model_ = CreateModel("Model");
};

}  // namespace sixages::test
