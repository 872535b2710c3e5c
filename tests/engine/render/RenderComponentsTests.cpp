/*
 * Reads JSON templates that hold render components and checks that their fields reach the built
 * components, or that a bad field is refused with a TemplateError. Each test registers the
 * component types, then passes parsed text to Prefab::Read with a TemplateSite that names the
 * source file. Where reading succeeds, the prefab is instantiated into a scene and the component
 * is read back from the new object.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace sixages {
namespace {

TEST(RenderComponents, TemplatesCarryMeshRenderersAndCamerasWithTheirFields) {
    // Registration comes before Read, which has to recognise the type names in the JSON. Every
    // test does it for itself, so each can run alone or after the others.
    RegisterRenderComponents();
    PrefabLibrary library(".");
    const auto prefab = Prefab::Read(nlohmann::json::parse(R"({
        "name": "crate",
        "components": [
            {"type": "MeshRenderer", "mesh": "Box", "color": [1, 0.5, 0], "unlit": true},
            {"type": "Camera", "fieldOfView": 50, "depth": 2, "clearFlags": "DepthOnly",
             "cullingMask": [3, 5]}
        ]})"),
                                     TemplateSite{"crate.json", ""}, library);
    Scene scene("Render");
    InstantiateParams params;
    params.scene = &scene;
    SceneObject& crate = prefab->Instantiate(params);
    const auto* renderer = crate.GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->GetMesh(), PrimitiveMesh(PrimitiveType::Box));
    EXPECT_EQ(renderer->GetMaterial().color.g, 0.5f);
    EXPECT_TRUE(renderer->GetMaterial().unlit);
    EXPECT_EQ(crate.GetComponent<Camera>()->Depth(), 2.0f);
    EXPECT_EQ(crate.GetComponent<Camera>()->ClearFlags(), CameraClearFlags::DepthOnly);
    // The list holds layer numbers, and each one sets its bit: layers 3 and 5 give 8 + 32 = 40.
    EXPECT_EQ(crate.GetComponent<Camera>()->CullingMask(), (1u << 3) | (1u << 5));
    // Pastes the mask into the template as raw JSON text, so the same helper can build both valid
    // masks and ones of the wrong shape.
    const auto eye = [&](const std::string& mask) {
        return Prefab::Read(
            nlohmann::json::parse(R"({"name": "eye", "components": [{"type": "Camera", "cullingMask": )" +
                                  mask + "}]}"),
            TemplateSite{"eye.json", ""}, library);
    };
    EXPECT_EQ(eye("[]")->Instantiate(params).GetComponent<Camera>()->CullingMask(), 0u) << "no layer";
    // In turn: a name that matches no layer, a number just past the last bit of a 32-bit mask, and
    // a bare number where a list is expected. Read itself throws, before anything is instantiated.
    for (const char* bad : {R"(["no such layer"])", "[32]", "3"}) {
        EXPECT_THROW(eye(bad), TemplateError) << bad;
    }
}

TEST(RenderComponents, ParticleEffectsTakeTheSettingsTheyGiveAndKeepTheDefaultsOfTheRest) {
    RegisterRenderComponents();
    PrefabLibrary library(".");
    const auto prefab = Prefab::Read(nlohmann::json::parse(R"({
        "name": "flash",
        "components": [{"type": "ParticleSystem", "settings": {"looping": false, "startColor": [1, 0.5, 0, 1],
                                                               "bursts": [{"time": 0.1, "count": 12}]}}]})"),
                                     TemplateSite{"flash.json", ""}, library);
    Scene scene("Render");
    InstantiateParams params;
    params.scene = &scene;
    const auto* effect = prefab->Instantiate(params).GetComponent<ParticleSystem>();
    ASSERT_NE(effect, nullptr);
    const ParticleSettings& settings = effect->Settings();
    EXPECT_FALSE(settings.looping);
    EXPECT_EQ(settings.startColor.g, 0.5f);
    ASSERT_EQ(settings.bursts.size(), 1u);
    // The JSON number is parsed as a double and narrowed to float, which gives exactly 0.1f, so no
    // tolerance is needed.
    EXPECT_EQ(settings.bursts[0].time, 0.1f);
    EXPECT_EQ(settings.bursts[0].count, 12);
    // Compared with a fresh ParticleSettings rather than a literal, so the test still holds when
    // the default changes.
    EXPECT_EQ(settings.startLifetime, ParticleSettings{}.startLifetime);
}

TEST(RenderComponents, AnUnknownParticleSettingFailsTheTemplateAtIt) {
    RegisterRenderComponents();
    PrefabLibrary library(".");
    // The real field is startLifetime. A misspelt or shortened key must stop the load instead of
    // being ignored and leaving the default in force.
    EXPECT_THROW(
        Prefab::Read(nlohmann::json::parse(
                         R"({"components": [{"type": "ParticleSystem", "settings": {"lifetime": 2}}]})"),
                     TemplateSite{"flash.json", ""}, library),
        TemplateError);
}

// A burst or a pool of a billion particles set aside room for each and ran the game out of memory.
TEST(RenderComponents, ParticleCountsOutsideTheirRangeFailTheTemplateNamingThePlace) {
    RegisterRenderComponents();
    PrefabLibrary library(".");
    // Pairs a settings object with the path of the value in it that must be refused. Numbers in
    // the path are array positions, counted from 0.
    struct Case {
        const char* settings;
        const char* place;
    };
    for (const Case& c : {Case{R"({"maxParticles": 2000000000})", "/components/0/settings/maxParticles"},
                          Case{R"({"maxParticles": -1})", "/components/0/settings/maxParticles"},
                          Case{R"({"bursts": [{"time": 0, "count": 2000000000}]})",
                               "/components/0/settings/bursts/0/count"}}) {
        const std::string text =
            std::string(R"({"components": [{"type": "ParticleSystem", "settings": )") + c.settings + "}]}";
        // A plain try block is used because the message has to be inspected. ADD_FAILURE is
        // reached only when Read accepts the template.
        try {
            Prefab::Read(nlohmann::json::parse(text), TemplateSite{"flash.json", ""}, library);
            ADD_FAILURE() << "loaded " << text;
        } catch (const TemplateError& error) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. The message must open with the file, the path and the allowed range, and may
            // go on after that.
            EXPECT_EQ(std::string(error.what()).rfind(std::string("flash.json: ") + c.place +
                                                          ": expected an integer from 0 to 100000",
                                                      0),
                      0u)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace sixages
