#pragma once
/// ExecuteEvents: delivers one UI event to the handlers of one object, or of the nearest object up the
/// hierarchy that has one.

#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Hierarchy.h"

namespace sixages::ExecuteEvents {

/// Whether `object` has a running behaviour implementing H.
template <class H>
bool HasHandler(const SceneObject& object) {
    return RunningComponent<H>(object) != nullptr;
}

/// Calls `call` on every running behaviour of `target` implementing H, in the order they were added; one
/// destroyed or stopped by an earlier call is skipped. Returns whether any was called; false for null.
template <class H>
bool Execute(SceneObject* target, const std::function<void(H&)>& call) {
    if (target == nullptr) {
        return false;
    }
    std::vector<Ref<H>> handlers;
    for (H* handler : target->GetComponents<H>()) {
        handlers.emplace_back(handler);
    }
    bool called = false;
    for (const Ref<H>& handler : handlers) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(handler.Get());
        if (behaviour != nullptr && behaviour->IsActiveAndEnabled()) {
            call(*handler);
            called = true;
        }
    }
    return called;
}

/// `start` or the nearest object above it with a running H; null when none.
template <class H>
SceneObject* GetEventHandler(SceneObject* start) {
    for (SceneObject* at = start; at != nullptr; at = ParentOf(*at)) {
        if (HasHandler<H>(*at)) {
            return at;
        }
    }
    return nullptr;
}

/// Delivers to GetEventHandler<H>(start) and returns that object; null when none or when a handler
/// destroyed it.
template <class H>
SceneObject* ExecuteHierarchy(SceneObject* start, const std::function<void(H&)>& call) {
    const Ref<SceneObject> handler(GetEventHandler<H>(start));
    Execute<H>(handler.Get(), call);
    return handler.Get();
}

}  // namespace sixages::ExecuteEvents
