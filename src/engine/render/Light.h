#pragma once
/// Light: the scene's directional light (a sun shining along its object's +Z) and the ambient light that
/// comes with it.

#include "engine/core/Color.h"
#include "engine/render/DeviceTypes.h"
#include "engine/scene/Behaviour.h"

namespace sixages {

/// The first running light lights the frame; others wait until it stops. Without a running light surfaces
/// get only the default ambient light of Lighting.
class Light final : public Behaviour {
public:
    /// Colour of the direct light.
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    /// Strength of the direct light; 1 gives its colour as it is. [Limit: >= 0]
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    /// Light reaching every surface from everywhere while this light is the scene's.
    Color AmbientColor() const { return ambient_; }
    void SetAmbientColor(Color color) { ambient_ = color; }

    /// This light as the shaders take it, the fog left at none.
    Lighting ToLighting() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Color color_{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity_ = 1.0f;
    Color ambient_{0.35f, 0.38f, 0.45f, 1.0f};
};

}  // namespace sixages
