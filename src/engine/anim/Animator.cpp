// The animator owns everything that differs between two animators playing one controller: parameter
// values, layer weights, where each layer stands, one instance of each state behaviour, and the binding of
// paths to transforms. Binding waits for the first Advance, since a template may add the animated children
// after the animator. Layers advance in order, all before the pose is made, so a callback on one layer that
// changes a weight or a parameter is seen by the same frame's pose and by the layers after it.
#include "engine/anim/Animator.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationEventRegistry.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/LayerPlayback.h"
#include "engine/anim/PoseBinding.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/scene/SceneObject.h"

namespace sixages {
namespace {

using StateBehaviours = std::vector<std::unique_ptr<StateMachineBehaviour>>;

// One controller layer as this animator plays it. `behaviours` has one list per state, so a state
// index from the playback selects its list directly; it stays empty until Begin fills it.
struct Layer {
    LayerPlayback playback;
    float weight;
    std::vector<StateBehaviours> behaviours;  // by state; made when the animator begins
};

}  // namespace

// All that is specific to this animator's run of the controller. SetController resets playback by
// replacing the whole object, so nothing set for one controller carries over to the next. With a
// null controller there are no layers, and At throws for any index.
struct Animator::Playback {
    explicit Playback(const AnimatorController* controller) : parameters(controller) {
        if (controller != nullptr) {
            for (const AnimatorLayer& layer : controller->layers) {
                // Layers are added in the controller's order, so one index addresses both this
                // list and `controller->layers`; GetLayerIndex and Begin depend on that.
                layers.push_back({LayerPlayback(layer), layer.defaultWeight, {}});
            }
        }
    }

    // The one bounds check behind the layer methods. With two layers, 0 and 1 pass and 2 throws;
    // so does the -1 that GetLayerIndex returns for an unknown name.
    Layer& At(int index) {
        if (index < 0 || index >= static_cast<int>(layers.size())) {
            throw std::out_of_range("Animator has no layer " + std::to_string(index) + "; it has " +
                                    std::to_string(layers.size()));
        }
        return layers[static_cast<std::size_t>(index)];
    }

    AnimatorParameters parameters;
    std::vector<Layer> layers;
    std::optional<PoseBinding> binding;  // present once begun
    Pose pose;
};

// Turns one layer's reports into calls on its state behaviours and on the object's event receivers.
class Animator::LayerHooks final : public ILayerListener {
public:
    LayerHooks(Animator& animator, int layerIndex) : animator_(animator), layerIndex_(layerIndex) {}

    void OnStateEntered(int state, const AnimatorStateInfo& info) override {
        // The list is walked in place, so the Playback that owns it has to outlive the callbacks.
        for (const auto& behaviour : Behaviours(state)) {
            behaviour->OnStateEnter(animator_, info, layerIndex_);
        }
    }
    void OnStateExited(int state, const AnimatorStateInfo& info) override {
        for (const auto& behaviour : Behaviours(state)) {
            behaviour->OnStateExit(animator_, info, layerIndex_);
        }
    }
    // A count of 0 is only logged, so an event without a receiver does not stop playback. The
    // controller is not null here, because a layer that can report exists only with one.
    void OnEvent(const std::string& method) override {
        SceneObject& target = animator_.GetSceneObject();
        if (AnimationEventRegistry::Invoke(target, method) == 0) {
            Log::Error("Animation event \"" + method + "\" of animator controller \"" +
                       animator_.controller_->name + "\" has no receiver on \"" + target.Name() + "\"");
        }
    }

private:
    // `state` is an index into the layer's states. Begin must have stored the lists before the
    // playback reports anything, since this subscript is not checked.
    const StateBehaviours& Behaviours(int state) const {
        return animator_.playback_->At(layerIndex_).behaviours[static_cast<std::size_t>(state)];
    }

    Animator& animator_;
    int layerIndex_;
};

Animator::Animator() : Animator(nullptr) {}

// `controller_` is declared before `playback_` and so is initialised first; reading
// `controller_.get()` relies on that order, as the argument is empty once moved from.
Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)), playback_(std::make_unique<Playback>(controller_.get())) {}

// Defined here, where Playback is complete, because the unique_ptr needs the full type to delete
// it.
Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // The next binding records the transforms it finds as the rest pose. Without this write it
    // would take the last animated pose for the rest pose. An animator that has not begun has
    // moved nothing and has nothing to put back.
    if (playback_->binding) {
        playback_->binding->Write(playback_->binding->RestPose());
    }
    controller_ = std::move(controller);
    playback_ = std::make_unique<Playback>(controller_.get());
}

// Every parameter kind is stored as a float, and the type passed along lets the lookup refuse an
// id of another kind. True is stored as 1 and false as 0, matching the defaults read from the
// asset.
void Animator::SetBool(int id, bool value) {
    playback_->parameters.Set(id, AnimatorParameterType::Bool, value ? 1.0f : 0.0f);
}

bool Animator::GetBool(int id) const {
    return playback_->parameters.Get(id, AnimatorParameterType::Bool) != 0.0f;
}

void Animator::SetFloat(int id, float value) {
    playback_->parameters.Set(id, AnimatorParameterType::Float, value);
}

float Animator::GetFloat(int id) const {
    return playback_->parameters.Get(id, AnimatorParameterType::Float);
}

void Animator::SetTrigger(int id) {
    playback_->parameters.Set(id, AnimatorParameterType::Trigger, 1.0f);
}

void Animator::ResetTrigger(int id) {
    playback_->parameters.Set(id, AnimatorParameterType::Trigger, 0.0f);
}

int Animator::LayerCount() const {
    return static_cast<int>(playback_->layers.size());
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    if (controller_ == nullptr) {
        return -1;
    }
    const auto& layers = controller_->layers;
    const auto found = std::ranges::find(layers, layerName, &AnimatorLayer::name);
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

float Animator::GetLayerWeight(int layerIndex) const {
    return playback_->At(layerIndex).weight;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    // Clamping keeps the weight within the range the loader enforces for defaults: 1.5 is stored
    // as 1 and -0.2 as 0.
    playback_->At(layerIndex).weight = Mathf::Clamp01(weight);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    return playback_->At(layerIndex).playback.Current();
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    return playback_->At(layerIndex).playback.Next();
}

bool Animator::IsInTransition(int layerIndex) const {
    return playback_->At(layerIndex).playback.InTransition();
}

void Animator::Advance(float dt) {
    // Tested before the controller, so a negative step throws even on an animator that has nothing
    // to play.
    if (dt < 0.0f) {
        throw std::invalid_argument("Animator: dt must be >= 0");
    }
    if (controller_ == nullptr) {
        return;
    }
    // An empty binding means playback has not begun. The call that begins also advances by `dt`,
    // so the default states are entered and then moved on within the same frame.
    if (!playback_->binding) {
        Begin();
    }
    // This reference and the hooks stay in use across callbacks. SetController would destroy the
    // object behind them, which is why callbacks must not call it.
    Playback& playback = *playback_;
    for (std::size_t i = 0; i < playback.layers.size(); ++i) {
        LayerHooks hooks(*this, static_cast<int>(i));
        playback.layers[i].playback.Advance(dt, playback.parameters, hooks);
    }
    // Each frame starts again from the rest pose, not from the last result, so blending does not
    // build up. At weight 0.5, a rest x of 0 and a clip x of 10 give 5 every frame; starting from
    // the previous pose would give 7.5 on the second.
    playback.pose = playback.binding->RestPose();
    // Runs from the bottom layer up, because each layer blends over what the ones before it left
    // in the pose.
    for (Layer& layer : playback.layers) {
        layer.playback.ApplyTo(playback.pose, layer.weight);
    }
    playback.binding->Write(playback.pose);
}

void Animator::OnEnable() {
    AnimatorSystem::Add(*this);
}

void Animator::OnDisable() {
    AnimatorSystem::Remove(*this);
}

void Animator::Begin() {
    Playback& playback = *playback_;
    // Everything that can fail comes first, so that a failed begin leaves nothing half made.
    std::vector<std::vector<StateBehaviours>> behaviours(playback.layers.size());
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        for (const AnimatorState& state : controller_->layers[i].states) {
            // A state without behaviours still gets an empty list, which keeps list positions
            // equal to state indices.
            StateBehaviours& made = behaviours[i].emplace_back();
            for (const std::string& type : state.behaviours) {
                made.push_back(StateMachineBehaviourRegistry::Create(type));
            }
        }
    }
    // Filling the binding is what marks the animator as begun. If a path is missing, emplace
    // throws and leaves it empty, so the next Advance tries again from the start.
    playback.binding.emplace(GetSceneObject(), *controller_);
    for (std::size_t i = 0; i < playback.layers.size(); ++i) {
        // Moved in before Enter, which reports the default state through the hooks; they would
        // otherwise index an empty list.
        playback.layers[i].behaviours = std::move(behaviours[i]);
        LayerHooks hooks(*this, static_cast<int>(i));
        playback.layers[i].playback.Enter(hooks);
    }
}

}  // namespace sixages
