#pragma once
/// MeshRenderer: draws a mesh with a material where its object is; its world bounds drive culling and the
/// game's tile sizes, and its mesh and matrix feed the navigation build.

#include <memory>

#include "engine/core/Bounds.h"
#include "engine/core/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Behaviour.h"

namespace sixages {

class Mesh;

/// Drawn by every camera whose culling mask holds the object's layer, while enabled and active in the
/// hierarchy and inside the camera's view. Without a mesh it draws nothing.
class MeshRenderer final : public Behaviour {
public:
    /// No mesh and a white lit material.
    MeshRenderer() = default;
    /// Draws `mesh` with `material`.
    MeshRenderer(std::shared_ptr<const Mesh> mesh, Material material);

    /// The mesh drawn; may be null.
    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    /// The material drawn with.
    const Material& GetMaterial() const { return material_; }
    void SetMaterial(Material material) { material_ = material; }
    /// Draws the shared mesh of a primitive shape.
    void SetPrimitive(PrimitiveType type);
    /// The material's base colour.
    void SetColor(Color color) { material_.color = color; }
    /// Whether the material ignores light.
    void SetUnlit(bool unlit) { material_.unlit = unlit; }
    /// Strength of its rim light. [Range: 0..1]
    void SetRim(float rim) { material_.rim = rim; }
    /// The colour it shows through nearer surfaces (alpha 0: hidden behind them like any other).
    void SetSilhouette(Color color) { material_.silhouette = color; }

    /// The mesh's box carried through the object's transform, as a world-axis-aligned box; a point at the
    /// object's position without a mesh. [Units: world]
    Bounds GetBounds() const;
    /// Mesh space to world space: the object's local-to-world matrix.
    Matrix4x4 LocalToWorldMatrix() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<const Mesh> mesh_;
    Material material_;
};

}  // namespace sixages
