#pragma once
/// Graphic: the base of the UI elements that draw (images, texts) and that raycasts can hit.

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/DeviceTypes.h"
#include "engine/scene/Behaviour.h"

namespace sixages {

class Canvas;
class RectTransform;
class UiMesh;

/// Draws into its RectTransform while it runs and belongs to a running canvas; its colour, times the tint
/// that selectable transitions set, times the alpha of the canvas groups above it, colours its quads. A
/// raycast target is hit wherever its rectangle is, whatever its alpha.
class Graphic : public Behaviour {
public:
    /// Base colour; white for a new graphic.
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    /// The colour's alpha alone, for fades. [Range: 0..1]
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    /// Whether raycasts can hit it; true for a new graphic.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    /// Colour multiplied in by selectable transitions; white unless a selectable tints it.
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    /// Its object's RectTransform, added when missing.
    RectTransform& GetRectTransform() const;
    /// The running canvas it belongs to: the nearest at or above its object; null when none.
    Canvas* GetCanvas() const;
    /// Whether a raycast at `point` hits it: it runs, is a raycast target, every canvas group above lets
    /// raycasts through to it, and the point is inside its rectangle. [Units: screen pixels]
    bool IsHitBy(Vector2 point) const;

    /// Appends its quads in screen pixels, with `alpha` (the canvas groups' alpha) multiplied into the
    /// colour. [Range: alpha 0..1]
    virtual void Populate(UiMesh& mesh, float alpha) const = 0;

protected:
    Graphic() = default;

    /// The colour its vertices get: colour times tint, alpha times `alpha`.
    Color VertexColor(float alpha) const;
    /// A vertex at `local` (the element's local space) placed in screen pixels.
    ScreenVertex Vertex(Vector2 local, Vector2 uv, Color color) const;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace sixages
