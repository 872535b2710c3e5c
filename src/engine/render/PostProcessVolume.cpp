/*
 * Keeps the volume in ActiveList<PostProcessVolume> from OnEnable to OnDisable, so disabled
 * volumes are not listed.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/render/ActiveList.h"

namespace sixages {

void PostProcessVolume::OnEnable() {
    ActiveList<PostProcessVolume>::Add(this);
}

void PostProcessVolume::OnDisable() {
    ActiveList<PostProcessVolume>::Remove(this);
}

}  // namespace sixages
