/*
 * Holds a mesh and a material, and keeps the renderer in ActiveList<MeshRenderer> from OnEnable to
 * OnDisable. Bounds and matrix are worked out from the transform at each call, so nothing needs
 * refreshing after a move or a SetMesh.
 */
#include "engine/render/MeshRenderer.h"

#include <utility>

#include "engine/render/ActiveList.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace sixages {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, Material material)
    : mesh_(std::move(mesh)), material_(material) {}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
}

Bounds MeshRenderer::GetBounds() const {
    // The mesh may be null, so its box must not be read before this check.
    if (!mesh_) {
        return {GetTransform().Position(), Vector3::Zero()};
    }
    return TransformBounds(LocalToWorldMatrix(), mesh_->GetBounds());
}

Matrix4x4 MeshRenderer::LocalToWorldMatrix() const {
    return GetTransform().LocalToWorldMatrix();
}

void MeshRenderer::OnEnable() {
    ActiveList<MeshRenderer>::Add(this);
}

void MeshRenderer::OnDisable() {
    ActiveList<MeshRenderer>::Remove(this);
}

void MeshRenderer::SetPrimitive(PrimitiveType type) { SetMesh(PrimitiveMesh(type)); }

}  // namespace sixages
