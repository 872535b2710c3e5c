#include <gtest/gtest.h>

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
    const NavSettings expected = LoadNavSettings(std::string(SIXAGES_ASSETS_DIR) + "/config/navigation.json");
    EXPECT_EQ(environment.GetComponent<NavMeshSurface>()->Settings().cellSize, expected.cellSize);
    EXPECT_EQ(environment.GetComponent<NavMeshAgent>()->Speed(), 3.5f);
    EXPECT_EQ(environment.GetComponent<NavMeshAgent>()->StoppingDistance(), 1.5f);
    EXPECT_TRUE(environment.GetComponent<NavMeshSurface>()->BuildNavMesh().tiles > 0);
}

}  // namespace
}  // namespace sixages
