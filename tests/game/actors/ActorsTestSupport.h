#pragma once
// Pieces shared by the actors tests: the component types their templates name, a linked test player and
// the HUD's canvas.

#include <string>

#include "engine/core/Vector2.h"
#include "engine/ecs/World.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventData.h"

namespace sixages::game {

class PlayerView;

// Registers the UI's, the world views' and the actors' template types, and a field-less "Animator".
void RegisterActorsTestTypes();

// The test player (tests/game/actors/assets), playing a controller with the bool "Moving", linked both ways
// to a new entity with PlayerComponent.
PlayerView& MakeLinkedPlayer(Scene& scene, World& world);

// A pointer event at `position` that moved by `delta`. [Units: screen pixels]
PointerEventData PointerAt(Vector2 position, Vector2 delta = {});

// The game's HUD canvas (assets/prefabs/ui/HudCanvas) as a root of `scene`.
SceneObject& MakeHudCanvas(Scene& scene, PrefabLibrary& gameTemplates);

}  // namespace sixages::game
