// Update walks a copy of the playing list, so callbacks may create tweens (they wait for the next Update)
// or kill them (a killed one is skipped, even later in the same walk). Finished nodes are released only
// once the list is whole again: dropping their functions may destroy captured objects whose clean-up
// makes new tweens.
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace sixages {
namespace {

using NodeList = std::vector<std::shared_ptr<detail::TweenNode>>;

NodeList& Playing() {
    static NodeList playing;
    return playing;
}

// Drops finished nodes and those a sequence has taken over; only the finished ones are released.
void Sweep() {
    const auto stays = [](const auto& node) { return !node->IsNested() && node->IsActive(); };
    if (std::all_of(Playing().begin(), Playing().end(), stays)) {
        return;
    }
    NodeList finished;
    for (auto& node : std::exchange(Playing(), {})) {
        if (node->IsNested()) {
            continue;
        }
        (node->IsActive() ? Playing() : finished).push_back(std::move(node));
    }
    for (const auto& node : finished) {
        node->Release();
    }
}

}  // namespace

void TweenManager::Update(float dt, float unscaledDt) {
    detail::RequireNonNegative(dt, "TweenManager: dt must be >= 0");
    detail::RequireNonNegative(unscaledDt, "TweenManager: dt must be >= 0");
    const NodeList present = Playing();
    for (const auto& node : present) {
        if (!node->IsNested()) {
            node->Advance(node->IgnoresTimeScale() ? unscaledDt : dt);
        }
    }
    Sweep();
}

void TweenManager::KillAll(const void* target, bool complete) {
    if (target == nullptr) {
        return;
    }
    const NodeList present = Playing();
    for (const auto& node : present) {
        if (!node->IsNested() && node->Key() == target) {
            node->Kill(complete);
        }
    }
}

void TweenManager::Clear() {
    const NodeList present = Playing();
    for (const auto& node : present) {
        if (!node->IsNested()) {
            node->Kill(false);
        }
    }
    Sweep();
}

namespace detail {

void Play(std::shared_ptr<TweenNode> node) {
    Playing().push_back(std::move(node));
}

}  // namespace detail
}  // namespace sixages
