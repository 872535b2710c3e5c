// Props are placed along a two-dimensional low-discrepancy sequence (the R2 sequence), which spreads any
// number of them evenly without a random generator, so the global Random stays untouched and every build is
// identical. The clearing in front of the camera keeps the key box and the characters in plain view.
#include "engine/render/DemoScene.h"

#include <array>
#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace sixages {

namespace {

// Used both as the camera's background and as the fog colour, so distant ground fades into the
// backdrop. Change it here, not in one of the two places.
constexpr Color kSky{0.55f, 0.72f, 0.88f, 1.0f};

// Adds exactly one mesh renderer per call, which the renderer count in BuildDemoScene relies on.
MeshRenderer& AddShape(SceneObject& object, PrimitiveType type, Color color, bool unlit = false) {
    return object.AddComponent<MeshRenderer>(PrimitiveMesh(type), Material{color, unlit});
}

// Sets local values, so a child is placed relative to its parent. Handing the object back lets a
// creation call be wrapped and passed straight on to AddShape.
SceneObject& Place(SceneObject& object, Vector3 position, Vector3 euler = {},
                   Vector3 scale = Vector3::One()) {
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(position);
    transform.SetLocalEulerAngles(euler);
    transform.SetLocalScale(scale);
    return object;
}

Camera& AddCamera(Scene& scene) {
    // Pitched down 35 degrees from a height of 6, the centre of the view meets the ground 6 /
    // tan(35°) ≈ 8.6 units ahead, near z = 2.6, just behind the characters.
    SceneObject& object = Place(scene.CreateObject("Main Camera"), {0.0f, 6.0f, -6.0f}, {35.0f, 0.0f, 0.0f});
    Camera& camera = object.AddComponent<Camera>();
    camera.SetBackgroundColor(kSky);
    camera.SetFarClipPlane(120.0f);
    return camera;
}

PostProcessVolume& AddVolume(Scene& scene) {
    PostProcessProfile look;
    look.tint = {1.0f, 0.97f, 0.92f, 1.0f};
    look.saturation = 0.1f;
    look.contrast = 0.08f;
    look.vignette = 0.35f;
    look.fogColor = kSky;
    look.fogDensity = 0.02f;
    return scene.CreateObject("Global Volume").AddComponent<PostProcessVolume>(look);
}

// A character: body and head under a root at its feet, with a blob shadow on the ground.
void AddCharacter(Scene& scene, const char* name, Vector3 feet, PrimitiveType body, Vector3 bodyScale,
                  Color bodyColor, Color headColor) {
    // The root stays unscaled; only the children carry a scale, so stretching the body does not
    // distort the head.
    SceneObject& root = Place(scene.CreateObject(name), feet);
    root.AddComponent<BlobShadow>().SetRadius(0.6f);
    // Measured from the mesh, so another body shape or scale still stands on the feet and carries
    // the head on top.
    const float bodyHeight = PrimitiveMesh(body)->GetBounds().Size().y * bodyScale.y;
    AddShape(Place(root.CreateChild("Body"), {0.0f, bodyHeight * 0.5f, 0.0f}, {}, bodyScale), body,
             bodyColor);
    // The 0.25 is half of the head's scale of 0.5; change the two together.
    AddShape(Place(root.CreateChild("Head"), {0.0f, bodyHeight + 0.25f, 0.0f}, {}, Vector3::One() * 0.5f),
             PrimitiveType::Sphere, headColor);
}

ParticleSystem& AddFountain(Scene& scene) {
    ParticleSettings sparks;
    sparks.duration = 1.5f;
    sparks.startLifetime = 1.4f;
    sparks.startSpeed = 4.5f;
    sparks.startSize = 0.25f;
    sparks.startColor = {1.0f, 0.75f, 0.3f, 1.0f};
    sparks.endColor = {1.0f, 0.95f, 0.6f, 0.0f};
    sparks.gravity = 6.0f;
    sparks.emissionRate = 40.0f;
    sparks.bursts = {{0.0f, 30}};
    sparks.coneAngle = 20.0f;
    // A pitch of -90 degrees turns the object's +Z straight up.
    SceneObject& object = Place(scene.CreateObject("Fountain"), {2.2f, 0.1f, 4.0f}, {-90.0f, 0.0f, 0.0f});
    return object.AddComponent<ParticleSystem>(sparks);
}

// Rounding down rather than towards zero keeps negative input in range too: -0.25 gives 0.75.
float Fraction(float value) {
    return value - std::floor(value);
}

// There is no lower limit on z, so the strip also stays empty around and behind the camera at z =
// -6.
bool InClearing(float x, float z) {
    return std::abs(x) < 4.5f && z < 6.0f;
}

void AddProps(Scene& scene, int count) {
    constexpr std::array<PrimitiveType, 5> kShapes{PrimitiveType::Box, PrimitiveType::Cylinder,
                                                   PrimitiveType::Cone, PrimitiveType::Sphere,
                                                   PrimitiveType::Capsule};
    constexpr std::array<Color, 6> kPalette{{{0.55f, 0.42f, 0.3f, 1.0f},
                                             {0.3f, 0.5f, 0.25f, 1.0f},
                                             {0.62f, 0.62f, 0.58f, 1.0f},
                                             {0.75f, 0.6f, 0.35f, 1.0f},
                                             {0.25f, 0.4f, 0.3f, 1.0f},
                                             {0.7f, 0.35f, 0.25f, 1.0f}}};
    SceneObject& props = scene.CreateObject("Props");
    // i walks the sequence while placed counts the props kept, so skipped points do not lower the
    // total. A count of zero or less adds nothing.
    for (int i = 0, placed = 0; placed < count; ++i) {
        // x runs from -19 to 19 and z from -9 to 29, one unit inside the ground's edges. Point 0
        // lands at (0, 10) and is kept; point 8, near (1.5, -6.8), is the first to fall in the
        // clearing.
        const float x = -19.0f + 38.0f * Fraction(0.5f + 0.7548776662f * static_cast<float>(i));
        const float z = -9.0f + 38.0f * Fraction(0.5f + 0.5698402910f * static_cast<float>(i));
        if (InClearing(x, z)) {
            continue;
        }
        // Shapes cycle by props placed and colours by sequence index, so a skipped point shifts
        // the pairing of the two.
        const PrimitiveType shape = kShapes[static_cast<std::size_t>(placed) % kShapes.size()];
        const float size = 0.4f + 0.6f * Fraction(0.618034f * static_cast<float>(i));
        // Half the scaled height, used as y so that the prop rests on the ground instead of
        // sinking into it.
        const float half = PrimitiveMesh(shape)->GetBounds().extents.y * size;
        SceneObject& prop = Place(props.CreateChild("Prop"), {x, half, z},
                                  {0.0f, 137.5f * static_cast<float>(i), 0.0f}, Vector3::One() * size);
        AddShape(prop, shape, kPalette[static_cast<std::size_t>(i) % kPalette.size()]);
        ++placed;
    }
}

}  // namespace

DemoScene BuildDemoScene(Scene& scene, int renderers) {
    DemoScene demo;
    demo.camera = AddCamera(scene);
    // Only the rotation matters here, since Light::ToLighting reads nothing but the forward
    // direction from the transform.
    SceneObject& sun = Place(scene.CreateObject("Sun"), Vector3::Zero(), {45.0f, 60.0f, 0.0f});
    demo.sun = sun.AddComponent<Light>();
    demo.volume = AddVolume(scene);
    AddShape(Place(scene.CreateObject("Ground"), {0.0f, 0.0f, 10.0f}, {}, {4.0f, 1.0f, 4.0f}),
             PrimitiveType::Plane, {0.42f, 0.6f, 0.32f, 1.0f});
    demo.keyBox = AddShape(
        Place(scene.CreateObject("Key Box"), {0.0f, 0.75f, 0.0f}, {0.0f, 45.0f, 0.0f}, Vector3::One() * 1.5f),
        PrimitiveType::Box, {0.92f, 0.55f, 0.22f, 1.0f});
    AddCharacter(scene, "Hero", {-2.2f, 0.0f, 1.0f}, PrimitiveType::Capsule, {0.7f, 0.6f, 0.7f},
                 {0.25f, 0.45f, 0.85f, 1.0f}, {0.95f, 0.8f, 0.65f, 1.0f});
    AddCharacter(scene, "Enemy", {2.2f, 0.0f, 1.5f}, PrimitiveType::Cone, {0.9f, 1.4f, 0.9f},
                 {0.8f, 0.2f, 0.2f, 1.0f}, {0.3f, 0.25f, 0.25f, 1.0f});
    SceneObject& crystal =
        Place(scene.CreateObject("Crystal"), {-1.2f, 0.9f, -1.6f}, {}, Vector3::One() * 0.4f);
    AddShape(crystal, PrimitiveType::Sphere, {1.0f, 0.9f, 0.3f, 1.0f}, true);
    crystal.AddComponent<BlobShadow>().SetRadius(0.35f);
    demo.fountain = AddFountain(scene);
    // The ground, key box, crystal and two renderers per character make the 7 base renderers, so
    // the default of 40 leaves 33 props. Adding a shape above means raising the constant as well.
    AddProps(scene, renderers - kDemoSceneBaseRenderers);
    return demo;
}

}  // namespace sixages
