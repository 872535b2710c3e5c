// A blob rather than a shadow map: the game's characters stand on a flat ground, and on the software
// rasteriser a depth pass of the whole scene per frame would cost more than the rest of the frame. The disc
// floats a hair above the ground so that the ground never hides it.
#include "engine/render/BlobShadow.h"

#include "engine/render/ActiveList.h"
#include "engine/scene/Transform.h"

namespace sixages {

namespace {

constexpr float kLift = 0.01f;

}  // namespace

std::optional<SpriteInstance> BlobShadow::Sprite() const {
    const Vector3 position = GetTransform().Position();
    const float height = position.y - groundHeight_;
    if (height < 0.0f || height >= fadeHeight_) {
        return std::nullopt;
    }
    const float fade = 1.0f - height / fadeHeight_;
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
