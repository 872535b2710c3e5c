#pragma once
/// BlobShadow: a soft dark disc on the ground under its object, the contact shadow of characters and props.

#include <optional>

#include "engine/render/DeviceTypes.h"
#include "engine/scene/Behaviour.h"

namespace sixages {

/// The disc lies flat at GroundHeight under the object's position and fades out as the object rises to
/// FadeHeight above the ground; it is not drawn while the object is more than a tenth of a unit below the
/// ground (parked out of play) or higher than FadeHeight.
class BlobShadow final : public Behaviour {
public:
    /// Radius of the disc. [Units: world] [Limit: > 0]
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    /// Darkness at the centre with the object on the ground. [Range: 0..1]
    float Opacity() const { return opacity_; }
    void SetOpacity(float opacity) { opacity_ = opacity; }
    /// Height of the ground the disc lies on. [Units: world]
    float GroundHeight() const { return groundHeight_; }
    void SetGroundHeight(float height) { groundHeight_ = height; }
    /// Height above the ground at which the shadow has faded out. [Units: world] [Limit: > 0]
    float FadeHeight() const { return fadeHeight_; }
    void SetFadeHeight(float height) { fadeHeight_ = height; }

    /// The disc to draw now, or none when it has faded out.
    std::optional<SpriteInstance> Sprite() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float radius_ = 0.5f;
    float opacity_ = 0.5f;
    float groundHeight_ = 0.0f;
    float fadeHeight_ = 2.0f;
};

}  // namespace sixages
