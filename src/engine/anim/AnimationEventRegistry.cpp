// Receivers are kept per method name, each with the type it was registered for, so registering the same
// name for a type again replaces it instead of calling it twice. A behaviour that matches several
// receivers (a registered base and a registered derived type) gets the call once, from the first.
#include "engine/anim/AnimationEventRegistry.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace sixages {
namespace {

struct TypedReceiver {
    std::type_index type;
    std::function<bool(Behaviour&)> call;
};

std::map<std::string, std::vector<TypedReceiver>, std::less<>>& Receivers() {
    static std::map<std::string, std::vector<TypedReceiver>, std::less<>> receivers;
    return receivers;
}

}  // namespace

void AnimationEventRegistry::Add(std::string method, std::type_index type, Receiver receiver) {
    std::vector<TypedReceiver>& receivers = Receivers()[std::move(method)];
    const auto same = std::ranges::find(receivers, type, &TypedReceiver::type);
    if (same != receivers.end()) {
        same->call = std::move(receiver);
    } else {
        receivers.push_back({type, std::move(receiver)});
    }
}

int AnimationEventRegistry::Invoke(SceneObject& target, std::string_view method) {
    const auto found = Receivers().find(method);
    if (found == Receivers().end()) {
        return 0;
    }
    // A copy, so that a method registering more receivers does not disturb the walk.
    const std::vector<TypedReceiver> receivers = found->second;
    std::vector<Ref<Behaviour>> behaviours;
    for (Behaviour* behaviour : target.GetComponents<Behaviour>()) {
        behaviours.emplace_back(behaviour);
    }
    int called = 0;
    for (const Ref<Behaviour>& behaviour : behaviours) {
        if (behaviour && std::ranges::any_of(receivers, [&](const auto& r) { return r.call(*behaviour); })) {
            ++called;
        }
    }
    return called;
}

}  // namespace sixages
