#pragma once
/// AddTo: ties a subscription to the life of a scene object, so that destroying the object ends it.

#include <utility>

#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace sixages {

/// Disposes `disposable` when `owner` is destroyed (at once if it already was); returns `disposable`.
inline DisposablePtr AddTo(DisposablePtr disposable, SceneObject& owner) {
    owner.Disposables().Add(disposable);
    return disposable;
}

/// As above, tied to the scene object carrying `owner`.
inline DisposablePtr AddTo(DisposablePtr disposable, Component& owner) {
    return AddTo(std::move(disposable), owner.GetSceneObject());
}

}  // namespace sixages
