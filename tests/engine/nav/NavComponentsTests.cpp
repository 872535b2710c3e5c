/*
 * Checks navigation components from template JSON to live scene objects. The component types are
 * registered first, then Prefab::Read turns the JSON into a template, and Instantiate puts an
 * object into a scene where the settings, the agent values and a mesh build can be checked. The
 * second test stops at the read, because values outside their limits have to be refused there with
 * the file and the JSON pointer in the message.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/nav/NavComponents.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavSettings.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace sixages {
namespace {

TEST(NavComponents, TemplatesCarrySurfacesWithTheirSettingsAssetAndAgents) {
    RegisterNavComponents();
    // The surface names its settings file relative to this root, so the root is set before the
    // template is read.
    PrefabLibrary::SetMainAssetsRoot(SIXAGES_ASSETS_DIR);
    const auto prefab = Prefab::Read(nlohmann::json::parse(R"({
        "name": "environment",
        "components": [{"type": "NavMeshSurface", "settings": "config/navigation.json"},
                       {"type": "NavMeshAgent", "speed": 3.5, "stoppingDistance": 1.5}],
        "children": [{"name": "ground", "components": [{"type": "NavGround", "size": [20, 20]}]}]})"),
                                     TemplateSite{"environment.json", ""}, PrefabLibrary::Main());
    Scene scene("Nav");
    InstantiateParams params;
    params.scene = &scene;
    SceneObject& environment = prefab->Instantiate(params);
    // Loads the same file directly, so the comparison still holds when the configured cell size is
    // changed.
    const NavSettings expected = LoadNavSettings(std::string(SIXAGES_ASSETS_DIR) + "/config/navigation.json");
    EXPECT_EQ(environment.GetComponent<NavMeshSurface>()->Settings().cellSize, expected.cellSize);
    EXPECT_EQ(environment.GetComponent<NavMeshAgent>()->Speed(), 3.5f);
    EXPECT_EQ(environment.GetComponent<NavMeshAgent>()->StoppingDistance(), 1.5f);
    // The surface sits on the root object and the 20 by 20 ground on its child, so the build has
    // to take in children to produce tiles.
    EXPECT_TRUE(environment.GetComponent<NavMeshSurface>()->BuildNavMesh().tiles > 0);
}

// An agent's limits were once met only when an instance was made, with no file or path in the message.
TEST(NavComponents, ValuesOutsideTheirLimitsFailWhenTheTemplateLoads) {
    RegisterNavComponents();
    struct Case {
        const char* type;
        const char* field;
        // Raw JSON text pasted in unquoted, so it can be a number or a list.
        const char* value;
        const char* message;  // after "enemy.json: /components/0/<field>"
    };
    // 1e39 fits a double but not a float, whose limit is about 3.4e38. For the size [20, -1] the
    // pointer goes on to the element, giving "/components/0/size/1", while a wrong count is
    // reported for the list itself.
    for (const Case& c : {Case{"NavMeshAgent", "acceleration", "-1", ": expected a number of at least 0, found -1"},
                          Case{"NavMeshAgent", "speed", "1e39", ": expected a number within the float range, found 1e+39"},
                          Case{"NavMeshAgent", "stoppingDistance", "-0.5", ": expected a number of at least 0, found -0.5"},
                          Case{"NavGround", "size", "[20, -1]", "/1: expected a number of at least 0, found -1"},
                          Case{"NavBox", "size", "[1, 1]", ": holds 2 numbers, expected 3"}}) {
        const std::string text = std::string(R"({"name": "enemy", "components": [{"type": ")") + c.type + "\", \"" +
                                 c.field + "\": " + c.value + "}]}";
        try {
            Prefab::Read(nlohmann::json::parse(text), TemplateSite{"enemy.json", ""}, PrefabLibrary::Main());
            // ADD_FAILURE lets the loop go on, so one run reports every case that loads by
            // mistake; FAIL would leave the test at the first.
            ADD_FAILURE() << "loaded " << text;
        } catch (const TemplateError& error) {
            EXPECT_EQ(std::string(error.what()), std::string("enemy.json: /components/0/") + c.field + c.message);
        }
    }
}

}  // namespace
}  // namespace sixages
