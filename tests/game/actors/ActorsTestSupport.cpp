/*
 * Builds the pieces the actors tests run on from prefab templates and hands back references to
 * objects that live in the caller's scene. RegisterActorsTestTypes has to run before a template is
 * loaded, because the templates name their components by registered type.
 */
#include "ActorsTestSupport.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiComponents.h"
#include "game/actors/ActorViews.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/world/views/PlayerView.h"
#include "game/world/views/WorldViews.h"

namespace sixages::game {

void RegisterActorsTestTypes() {
    RegisterUiComponents();
    RegisterRenderComponents();  // the HUD canvas carries a camera
    RegisterWorldViews();
    RegisterActorViews();
    ComponentRegistry::Main().Register<Animator>("Animator");
}

// The link is made in both directions: the entity's LinkComponent refers to the view, and
// view.Link gives the view its entity. The library is local, so the player outlives the library it
// came from.
PlayerView& MakeLinkedPlayer(Scene& scene, World& world) {
    PrefabLibrary library(SIXAGES_TEST_ASSETS);
    InstantiateParams params;
    params.scene = &scene;
    SceneObject& object = library.Load("test/Player")->Instantiate(params);
    // Animator is registered without fields, so the template cannot name a controller and it is
    // set here.
    object.GetComponent<Animator>()->SetController(LoadAnimatorController(SIXAGES_TEST_ASSETS, "Player"));
    auto& view = *object.GetComponent<PlayerView>();
    const Entity entity = world.NewEntity();
    entity.Get<PlayerComponent>();
    entity.Get<LinkComponent>().View = Ref<ILinkable>(view);
    view.Link(entity);
    return view;
}

PointerEventData PointerAt(Vector2 position, Vector2 delta) {
    PointerEventData data;
    data.position = position;
    data.delta = delta;
    return data;
}

SceneObject& MakeHudCanvas(Scene& scene, PrefabLibrary& gameTemplates) {
    InstantiateParams params;
    params.scene = &scene;
    return gameTemplates.Load("ui/HudCanvas")->Instantiate(params);
}

}  // namespace sixages::game
