#pragma once
/// CanvasGroup: fades, disables or lets pointers through a whole subtree of UI elements at once.

#include "engine/scene/Behaviour.h"

namespace sixages {

class SceneObject;

/// What the running groups at and above an object make of it together.
struct CanvasGroupEffect {
    /// Product of the groups' alpha values. [Range: 0..1]
    float alpha = 1.0f;
    /// Whether every group lets its selectables be used.
    bool interactable = true;
    /// Whether every group lets raycasts hit its graphics.
    bool blocksRaycasts = true;
};

/// Acts on its own object and everything below while it runs; groups further up act too unless
/// IgnoreParentGroups is set.
class CanvasGroup : public Behaviour {
public:
    /// Opacity multiplied into every graphic below. [Range: 0..1]
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    /// Whether the selectables below may be used.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Whether raycasts may hit the graphics below; off lets pointers through to what is underneath.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    /// Whether the groups above are ignored from this one on.
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    /// The combined effect of the running groups on `object` and above it.
    static CanvasGroupEffect EffectOn(const SceneObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace sixages
