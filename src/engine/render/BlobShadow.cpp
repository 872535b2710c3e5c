// A blob rather than a shadow map: the game's characters stand on a flat ground, and on the software
// rasteriser a depth pass of the whole scene per frame would cost more than the rest of the frame. The disc
// floats a hair above the ground so that the ground never hides it. Feet a little below the ground height
// still stand on it: a character moved straight over the ground plane stands at 0, one that walks on the
// navigation mesh a few hundredths above, and both carry the same settings (a shadow that hid itself below
// its ground height was why the player had none).
#include "engine/render/BlobShadow.h"

#include <algorithm>

#include "engine/render/ActiveList.h"
#include "engine/scene/Transform.h"

namespace sixages {

namespace {

constexpr float kLift = 0.01f;
constexpr float kSink = 0.1f;

}  // namespace

std::optional<SpriteInstance> BlobShadow::Sprite() const {
    const Vector3 position = GetTransform().Position();
    const float height = position.y - groundHeight_;
    if (height < -kSink || height >= fadeHeight_) {
        return std::nullopt;
    }
    const float fade = 1.0f - std::max(height, 0.0f) / fadeHeight_;
    return SpriteInstance{{position.x, groundHeight_ + kLift, position.z},
                          Vector3::Right() * radius_,
                          Vector3::Forward() * radius_,
                          {0.0f, 0.0f, 0.0f, opacity_ * fade}};
}

void BlobShadow::OnEnable() {
    ActiveList<BlobShadow>::Add(this);
}

void BlobShadow::OnDisable() {
    ActiveList<BlobShadow>::Remove(this);
}

}  // namespace sixages
