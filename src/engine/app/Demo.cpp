/*
 * Extends the renderer's demo scene with a collider, a navigation mesh and a small UI. The base
 * scene is built first because the key box and the fountain come from it. Clicks travel from the
 * button's stream through a subscription to the fountain, which emits a fixed number of particles.
 */
#include "engine/app/Demo.h"

#include "engine/nav/NavGround.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace sixages {
namespace {

constexpr int kBurstParticles = 60;

// Sets both anchors to the same point of the parent, so `position` is an offset from that point
// and `size` does not stretch with the parent. The title, for instance, hangs 70 units below the
// top edge's middle.
RectTransform& Place(SceneObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Text& AddText(SceneObject& object, const char* text, int size, Color color) {
    Text& label = object.AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetColor(color);
    // Text takes no pointer hits, so the label, which covers 240 x 70 of the 260 x 90 button, does
    // not catch clicks meant for the button beneath it.
    label.SetRaycastTarget(false);
    return label;
}

// A canvas scaled from the 540 x 960 portrait layout, with the title at the top and the button below it.
Button& BuildUi(Scene& scene) {
    SceneObject& canvasObject = scene.CreateObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    canvas.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution({540, 960});
    canvasObject.AddComponent<GraphicRaycaster>();
    SceneObject& title = canvasObject.CreateChild("Title");
    Place(title, {0.5f, 1.0f}, {0, -70}, {500, 80});
    AddText(title, "Six Ages", 48, Color::White());
    SceneObject& buttonObject = canvasObject.CreateChild("BurstButton");
    Place(buttonObject, {0.5f, 0.0f}, {0, 110}, {260, 90});
    UiImage& background = buttonObject.AddComponent<UiImage>();
    background.SetShape(SpriteShape::RoundedRectangle);
    background.SetCornerRadius(24);
    background.SetColor({0.16f, 0.32f, 0.62f, 1.0f});
    Button& button = buttonObject.AddComponent<Button>();
    SceneObject& label = buttonObject.CreateChild("Label");
    Place(label, {0.5f, 0.5f}, {0, 0}, {240, 70});
    AddText(label, "Burst", 36, Color::White());
    return button;
}

// The ground the renderer's demo lays out (40 x 40, z from -10 to 30) as navigation geometry, baked once.
void BuildNavigation(Scene& scene) {
    SceneObject& environment = scene.CreateObject("Navigation");
    SceneObject& ground = environment.CreateChild("Ground");
    // Centred at z = 10, a length of 40 reaches from 10 - 20 = -10 to 10 + 20 = 30. Keep this and
    // the size in step with the renderer's ground.
    ground.GetTransform().SetPosition({0, 0, 10});
    ground.AddComponent<NavGround>().SetSize(40, 40);
    // Baking comes last, once the ground has its place and size.
    environment.AddComponent<NavMeshSurface>().BuildNavMesh();
}

}  // namespace

InteractiveDemo BuildInteractiveDemo(Scene& scene) {
    InteractiveDemo demo{BuildDemoScene(scene)};
    demo.scene.keyBox->GetSceneObject().AddComponent<BoxCollider>().SetStatic(true);
    BuildNavigation(scene);
    Button& button = BuildUi(scene);
    Ref<ParticleSystem> fountain = demo.scene.fountain;
    // The handler holds its own Ref and tests it at each click, so a click after the fountain is
    // gone does nothing. AddTo ties the subscription to the button's lifetime.
    AddTo(button.OnClick().Subscribe([fountain](const Unit&) {
        if (fountain) fountain->Emit(kBurstParticles);
    }),
          button);
    return demo;
}

}  // namespace sixages
