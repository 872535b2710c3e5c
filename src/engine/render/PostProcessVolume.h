#pragma once
/// PostProcessVolume: a global volume whose profile grades the whole image and sets the fog; the game swaps
/// the profile per age.

#include "engine/render/PostProcessProfile.h"
#include "engine/scene/Behaviour.h"

namespace sixages {

/// The first running volume gives the frame its look; with none the image stays as drawn and without fog.
class PostProcessVolume final : public Behaviour {
public:
    /// A volume with the neutral profile.
    PostProcessVolume() = default;
    /// A volume with `profile`.
    explicit PostProcessVolume(const PostProcessProfile& profile) : profile_(profile) {}

    /// The look in use.
    const PostProcessProfile& Profile() const { return profile_; }
    /// Swaps the look; the next frame shows it.
    void SetProfile(const PostProcessProfile& profile) { profile_ = profile; }

private:
    void OnEnable() override;
    void OnDisable() override;

    PostProcessProfile profile_;
};

}  // namespace sixages
