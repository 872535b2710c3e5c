/*
 * Walks from an object up its parents, folding each running group into one effect that starts
 * neutral.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/Hierarchy.h"

namespace sixages {

CanvasGroupEffect CanvasGroup::EffectOn(const SceneObject& object) {
    CanvasGroupEffect effect;
    for (const SceneObject* at = &object; at != nullptr;) {
        bool stop = false;
        for (const CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) {
                continue;
            }
            // Alphas of 0.5 and 0.4 on two levels give 0.2.
            effect.alpha *= group->alpha_;
            effect.interactable = effect.interactable && group->interactable_;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts_;
            // Other groups on this same object still count; only the parents are skipped.
            stop = stop || group->ignoreParentGroups_;
        }
        at = stop ? nullptr : ParentOf(*at);
    }
    return effect;
}

}  // namespace sixages
