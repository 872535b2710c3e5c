// The glow lerps the material colours rather than adding light in the shader, so a flash changes no draw
// batch and needs no per-instance data beyond the colour every renderer already has.
#include "engine/render/TintFlash.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace sixages {

void TintFlash::Flash() {
    if (own_.empty()) {
        for (MeshRenderer* renderer : GetSceneObject().GetComponentsInChildren<MeshRenderer>(true)) {
            own_.emplace_back(Ref<MeshRenderer>(*renderer), renderer->GetMaterial().color);
        }
    }
    left_ = std::max(seconds_, 1e-3f);
    SetEnabled(true);
    Apply(strength_);
}

void TintFlash::Update() {
    left_ -= Time::DeltaTime();
    if (left_ <= 0.0f) {
        left_ = 0.0f;
        Apply(0.0f);
        SetEnabled(false);
        return;
    }
    Apply(strength_ * left_ / std::max(seconds_, 1e-3f));
}

void TintFlash::Apply(float amount) {
    for (auto& [renderer, own] : own_) {
        if (MeshRenderer* r = renderer.Get()) {
            r->SetColor(Color::Lerp(own, color_, amount));
        }
    }
}

}  // namespace sixages
