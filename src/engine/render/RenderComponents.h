#pragma once
/// Registers the render components for object templates.

namespace sixages {

/// "MeshRenderer" (mesh: a primitive name, color, unlit), "Camera" (fieldOfView, nearClipPlane,
/// farClipPlane, depth, clearFlags, backgroundColor), "Light" (color, intensity, ambientColor), "BlobShadow"
/// (radius, opacity, groundHeight, fadeHeight), "PostProcessVolume" and "ParticleSystem" (settings: an object
/// with the members of ParticleSettings, each optional); each also with enabled.
void RegisterRenderComponents();

}  // namespace sixages
