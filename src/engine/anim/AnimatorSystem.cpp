// Update walks a copy of the list through weak references: a state behaviour or an event may switch off
// or destroy any animator, its own included, and those must neither be advanced nor be touched after they
// are gone.
#include "engine/anim/AnimatorSystem.h"

#include <stdexcept>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"

namespace sixages {
namespace {

std::vector<Ref<Animator>>& Running() {
    static std::vector<Ref<Animator>> running;
    return running;
}

}  // namespace

void AnimatorSystem::Update(float dt) {
    if (dt < 0.0f) {
        throw std::invalid_argument("AnimatorSystem: dt must be >= 0");
    }
    const std::vector<Ref<Animator>> animators = Running();
    for (const Ref<Animator>& animator : animators) {
        if (animator && animator->IsActiveAndEnabled()) {
            animator->Advance(dt);
        }
    }
}

void AnimatorSystem::Add(Animator& animator) {
    Running().emplace_back(animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    std::erase_if(Running(), [&animator](const Ref<Animator>& entry) { return entry.Get() == &animator; });
}

}  // namespace sixages
