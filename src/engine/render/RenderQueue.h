#pragma once
/// RenderQueue: one camera's visible renderers, culled by its frustum and grouped into instanced batches of
/// one mesh, one lighting mode and whether they show through nearer surfaces.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/DeviceTypes.h"

namespace sixages {

class Frustum;
class Mesh;
class MeshRenderer;

/// Renderers that share a mesh and the unlit flag land in one batch whatever their colour, so a scene draws
/// in about as many calls as it has shapes. Rebuilt per camera; keeps its storage between builds.
class RenderQueue {
public:
    /// All copies of one mesh with one lighting mode.
    struct Batch {
        std::shared_ptr<const Mesh> mesh;
        bool unlit = false;
        /// Renderers with a silhouette: drawn after the others, their silhouettes first.
        bool seenThrough = false;
        std::vector<MeshInstance> instances;
        /// The same copies with their silhouette colours (empty unless seenThrough).
        std::vector<MeshInstance> silhouettes;
    };

    /// Fills the batches from `renderers` with a mesh, a layer in `cullingMask` and bounds inside `frustum`.
    void Build(std::span<MeshRenderer* const> renderers, const Frustum& frustum, std::uint32_t cullingMask);
    /// The batches of the last build, none empty; those seen through come after the others.
    const std::vector<Batch>& Batches() const { return batches_; }
    /// Renderers of the last build left out by the frustum.
    int CulledCount() const { return culled_; }
    /// Renderers of the last build in the batches.
    int VisibleCount() const { return visible_; }

private:
    Batch& BatchFor(const std::shared_ptr<const Mesh>& mesh, bool unlit, bool seenThrough);

    std::vector<Batch> batches_;
    int culled_ = 0;
    int visible_ = 0;
};

}  // namespace sixages
