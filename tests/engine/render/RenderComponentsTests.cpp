#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace sixages {
namespace {

TEST(RenderComponents, TemplatesCarryMeshRenderersAndCamerasWithTheirFields) {
    RegisterRenderComponents();
    PrefabLibrary library(".");
    const auto prefab = Prefab::Read(nlohmann::json::parse(R"({
        "name": "crate",
        "components": [
            {"type": "MeshRenderer", "mesh": "Box", "color": [1, 0.5, 0], "unlit": true},
            {"type": "Camera", "fieldOfView": 50, "depth": 2, "clearFlags": "DepthOnly"}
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
}

}  // namespace
}  // namespace sixages
