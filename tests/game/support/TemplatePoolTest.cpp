/*
 * Takes a pool of two prefab copies under one parent through handing out, growing, rescaling and
 * releasing. The pool returns a copy without marking it as taken: it counts as taken once the
 * caller activates its object, so two requests in a row give the same copy. The steps share one
 * pool, and each relies on the state left by those before it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/support/utils/TemplatePool.h"

namespace sixages::game {
namespace {

class TemplatePoolTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the objects go while the pool and scene
    // still exist.
    ~TemplatePoolTest() override { scene.DestroyAll(); }

    std::vector<Transform*> Active(const TemplatePool<Transform>& pool) {
        std::vector<Transform*> active;
        for (Transform* item : pool.GetActiveTemplates()) active.push_back(item);
        return active;
    }

    PrefabLibrary library{"."};
    Scene scene{"pool"};
    // Declaration order matters: parent needs scene, and pool needs both library and parent.
    SceneObject& parent = scene.CreateObject("Coins");
    TemplatePool<Transform> pool{
        Prefab::Read(nlohmann::json::parse(R"({"name": "Coin", "scale": [2, 2, 2]})"),
                     TemplateSite{"coin.json", ""}, library),
        parent.GetTransform(), 2};
};

TEST_F(TemplatePoolTest, HandsOutInactiveCopiesAndGrowsWhenAllAreActive) {
    ASSERT_EQ(parent.GetTransform().ChildCount(), 2);
    Transform& first = pool.GetFirstAvailable();
    EXPECT_FALSE(first.GetSceneObject().ActiveSelf());  // the caller activates it
    EXPECT_EQ(&pool.GetFirstAvailable(), &first);
    first.GetSceneObject().SetActive(true);
    Transform& second = pool.GetFirstAvailable();
    second.GetSceneObject().SetActive(true);
    EXPECT_EQ(Active(pool), (std::vector<Transform*>{&first, &second}));

    // Both copies are active, so a third is made, and unlike the first two it arrives active.
    Transform& grown = pool.GetFirstAvailable();
    EXPECT_TRUE(grown.GetSceneObject().ActiveSelf());
    EXPECT_EQ(pool.Count(), 3u);
    EXPECT_EQ(grown.Parent(), &parent.GetTransform());

    pool.Release(second);
    pool.Release(parent.GetTransform());  // not one of the pool's: left alone
    EXPECT_TRUE(parent.ActiveSelf());
    EXPECT_EQ(Active(pool), (std::vector<Transform*>{&first, &grown}));
    pool.SetAllToScaleOne();
    // The prefab's scale is 2, so One can only come from the call above.
    EXPECT_EQ(first.LocalScale(), Vector3::One());
    pool.ReleaseAll();
    EXPECT_TRUE(Active(pool).empty());
}

}  // namespace
}  // namespace sixages::game
