#pragma once
/// EngineSetup: what the engine needs once before the first frame — its assets, layers and template types.

#include <string>

namespace sixages {

/// Points the template library and the sound clips at `assetsRoot`, loads the physics layers from config/physics.json (their
/// names become the scene layers templates use) and registers the engine's component types for templates.
/// Throws with a message naming the file when an asset is missing or faulty.
void InitializeEngine(const std::string& assetsRoot);

}  // namespace sixages
