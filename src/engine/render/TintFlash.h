#pragma once
/// TintFlash: a brief glow of every renderer under its object, the flash of a blow landing.

#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace sixages {

class MeshRenderer;

/// Flash tints the renderers toward Color by Strength at once and fades back to their own colours over
/// Seconds of game time. It runs only while a flash lasts (it switches itself off after), so a template
/// gives it `"enabled": false` and it costs nothing until the first flash.
class TintFlash final : public Behaviour {
public:
    /// Colour the renderers glow toward.
    void SetColor(Color color) { color_ = color; }
    /// How long the glow takes to fade. [Units: s] [Limit: > 0]
    void SetSeconds(float seconds) { seconds_ = seconds; }
    /// How far toward Color the renderers go at the start. [Range: 0..1]
    void SetStrength(float strength) { strength_ = strength; }
    /// Starts a flash; during one, starts it over. The renderers' own colours are those of the first flash.
    void Flash();
    /// Whether a flash is under way.
    bool IsFlashing() const { return left_ > 0.0f; }

private:
    void Update() override;
    void Apply(float amount);

    Color color_ = Color::White();
    float seconds_ = 0.12f;
    float strength_ = 0.7f;
    float left_ = 0.0f;
    std::vector<std::pair<Ref<MeshRenderer>, Color>> own_;
};

}  // namespace sixages
