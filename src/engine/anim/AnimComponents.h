#pragma once
/// AnimComponents: makes the animation component types nameable in templates.

namespace sixages {

/// Registers "Animator" with its fields: controller (the asset path of a controller, "anim/Player.json",
/// read when a template is read and shared by its instances) and enabled. Call once at start-up.
void RegisterAnimComponents();

}  // namespace sixages
