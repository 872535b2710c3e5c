/*
 * Runs the engine's one-time start-up: asset roots first, then the physics layers, then the
 * component types. A layer file that fails to load throws before any type is registered, leaving
 * the roots already set.
 */
#include "engine/app/EngineSetup.h"

#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioComponents.h"
#include "engine/nav/NavComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layers.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/SceneContext.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiComponents.h"

namespace sixages {

void InitializeEngine(const std::string& assetsRoot) {
    PrefabLibrary::SetMainAssetsRoot(assetsRoot);
    AudioClips::SetAssetsRoot(assetsRoot);
    Sprite::SetAssetsRoot(assetsRoot);
    PhysicsLayers layers = PhysicsLayers::Load(assetsRoot + "/config/physics.json");
    // Each layer's index and name are copied to the scene layers first, because the move below
    // hands `layers` to the physics world and leaves nothing to read.
    for (int i = 0; i < layers.Count(); ++i) {
        Layers::Define(i, layers.LayerToName(i));
    }
    PhysicsWorld::Main().SetLayers(std::move(layers));
    SceneContext::RegisterType();
    RegisterPhysicsComponents();
    RegisterAudioComponents();
    RegisterRenderComponents();
    RegisterNavComponents();
    RegisterUiComponents();
    RegisterAnimComponents();
}

}  // namespace sixages
