#pragma once
/// The loading scene's progress bar: a fill that follows the progress of the scene change under way.

#include <memory>

#include "engine/di/Injectable.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace sixages {
class RectTransform;
}  // namespace sixages

namespace sixages::game {

class SceneLoadingManager;

/// Template field: "fill", a rect anchored at its left whose right anchor is set to the progress each
/// frame. Injected by the loading scene's context. Main thread only.
class LoadingProgressView final : public Behaviour, public IInjectable {
public:
    /// Takes the scene-loading manager of the project (none, and no bar, when a substitute stands in).
    void Inject(Container& container) override;
    /// Registers the type for templates as "LoadingProgressView".
    static void RegisterType();
    /// The progress shown. [Range: 0..1]
    float Shown() const { return _shown; }

protected:
    void Update() override;

private:
    Ref<RectTransform> fill;
    std::shared_ptr<SceneLoadingManager> _manager;
    float _shown = 0.0f;
};

}  // namespace sixages::game
