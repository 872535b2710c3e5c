// Batches are found by a linear scan: a scene has a handful of shapes, far fewer than renderers. Batches
// keep their storage from build to build; those left empty are dropped so that a mesh nobody draws any more
// is not kept alive.
#include "engine/render/RenderQueue.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace sixages {

void RenderQueue::Build(std::span<MeshRenderer* const> renderers, const Frustum& frustum,
                        std::uint32_t cullingMask) {
    for (Batch& batch : batches_) {
        batch.instances.clear();
        batch.silhouettes.clear();
    }
    culled_ = 0;
    visible_ = 0;
    for (const MeshRenderer* renderer : renderers) {
        const std::shared_ptr<const Mesh>& mesh = renderer->GetMesh();
        if (!mesh || !InCullingMask(*renderer, cullingMask)) {
            continue;
        }
        const Matrix4x4 localToWorld = renderer->LocalToWorldMatrix();
        if (!frustum.Intersects(TransformBounds(localToWorld, mesh->GetBounds()))) {
            ++culled_;
            continue;
        }
        ++visible_;
        const Material& material = renderer->GetMaterial();
        const bool seenThrough = material.silhouette.a > 0.0f;
        Batch& batch = BatchFor(mesh, material.unlit, seenThrough);
        batch.instances.push_back(
            {localToWorld, {material.color.r, material.color.g, material.color.b, material.rim}});
        if (seenThrough) {
            batch.silhouettes.push_back({localToWorld, material.silhouette});
        }
    }
    std::erase_if(batches_, [](const Batch& batch) { return batch.instances.empty(); });
    std::stable_partition(batches_.begin(), batches_.end(),
                          [](const Batch& batch) { return !batch.seenThrough; });
}

RenderQueue::Batch& RenderQueue::BatchFor(const std::shared_ptr<const Mesh>& mesh, bool unlit,
                                          bool seenThrough) {
    const auto found = std::find_if(batches_.begin(), batches_.end(), [&](const Batch& batch) {
        return batch.mesh == mesh && batch.unlit == unlit && batch.seenThrough == seenThrough;
    });
    if (found != batches_.end()) {
        return *found;
    }
    batches_.push_back({mesh, unlit, seenThrough, {}, {}});
    return batches_.back();
}

}  // namespace sixages
