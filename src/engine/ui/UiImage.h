#pragma once
/// UiImage: the UI's image element (named "Image" in templates): a coloured rectangle, rounded rectangle,
/// circle or ring, or a PNG sprite, stretched over its RectTransform.

#include <utility>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace sixages {

struct AssetPath;

/// Draws its sprite over the whole rectangle; a sliced sprite (the rounded rectangle) keeps corners of
/// CornerRadius and stretches only its middle.
class UiImage final : public Graphic {
public:
    /// What it draws; the plain rectangle for a new image.
    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    /// Draws the procedural `shape`.
    void SetShape(SpriteShape shape) { sprite_ = Sprite::FromShape(shape); }
    /// Draws the PNG at `path` below the assets root (see Sprite::Load, which also says what it throws).
    void SetSpritePath(const AssetPath& path);
    /// Radius of a sliced sprite's corners, capped at half the smaller side. [Units: local] [Limit: >= 0]
    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { cornerRadius_ = radius; }

    void Populate(UiMesh& mesh, float alpha) const override;

private:
    void AddSliced(UiMesh& mesh, Color color) const;

    Sprite sprite_;
    float cornerRadius_ = 16.0f;
};

}  // namespace sixages
