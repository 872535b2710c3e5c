/*
 * Reads a template with three collider components from JSON, instantiates it into a scene and
 * checks that the fields arrive on the live colliders. Together the three cover vectors, plain
 * numbers and flags.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace sixages {
namespace {

TEST(PhysicsComponents, TemplatesCarryCollidersWithTheirFields) {
    // Comes before the template is read, since its "type" strings refer to the component types
    // registered here.
    RegisterPhysicsComponents();
    PrefabLibrary library(SIXAGES_ASSETS_DIR);
    const auto prefab = Prefab::Read(nlohmann::json::parse(R"({
        "name": "tile",
        "components": [
            {"type": "BoxCollider", "center": [0, 0.5, 0], "size": [20, 1, 20], "isTrigger": true, "isStatic": true},
            {"type": "SphereCollider", "radius": 2.5},
            {"type": "CapsuleCollider", "radius": 0.4, "height": 1.8, "enabled": false}
        ]})"),
                                     TemplateSite{"tile.json", ""}, library);
    Scene scene("Physics");
    InstantiateParams params;
    params.scene = &scene;
    SceneObject& tile = prefab->Instantiate(params);
    // An ASSERT, because the lines below dereference the pointer.
    const auto* box = tile.GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Size().x, 20.0f);
    EXPECT_EQ(box->Center().y, 0.5f);
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_TRUE(box->IsStatic());
    EXPECT_EQ(tile.GetComponent<SphereCollider>()->Radius(), 2.5f);
    // The float comparisons are exact: the values are carried over from the JSON, not computed.
    EXPECT_EQ(tile.GetComponent<CapsuleCollider>()->Height(), 1.8f);
    // "enabled" stands among the collider's own fields in the template but ends up in the
    // component's general enabled flag.
    EXPECT_FALSE(tile.GetComponent<CapsuleCollider>()->Enabled());
}

}  // namespace
}  // namespace sixages
