/*
 * Checks how a template's Animator component gets its controller. Each test parses template JSON
 * through a prefab library rooted in a temporary directory, into which it may first write a
 * controller file. The controller is resolved while the template is read, so the failure tests
 * need no instance; the success test instantiates one prefab twice and looks at the shared
 * controller and the resulting pose.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../json/TempDirectory.h"
#include "AnimTestSupport.h"
#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/json/Files.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace sixages {
namespace {

using ::testing::HasSubstr;

// Templates read against a temporary assets root holding the controllers a test writes.
class AnimComponents : public ::testing::Test {
protected:
    AnimComponents() { RegisterAnimComponents(); }

    void WriteAsset(const std::string& path, const std::string& text) {
        WriteTextFile(assets_.Path() / path, text);
    }
    // "hero.json" is just the label that error messages start with; the template itself comes from
    // the string.
    std::shared_ptr<const Prefab> Read(const std::string& source) {
        return Prefab::Read(nlohmann::json::parse(source), TemplateSite{"hero.json", ""}, library_);
    }
    SceneObject& Instantiate(const Prefab& prefab) {
        InstantiateParams params;
        params.scene = &scene_;
        return prefab.Instantiate(params);
    }

    // The order matters: library_ is built from the path of assets_, so the directory has to be
    // declared first.
    TempDirectory assets_;
    PrefabLibrary library_{assets_.Path().string()};
    Scene scene_{"anim components"};
};

constexpr const char* kHero =
    R"({"name": "hero", "components": [{"type": "Animator", "controller": "anim/Hero.json"}],
                                  "children": [{"name": "Body"}]})";

TEST_F(AnimComponents, AnimatorsPlayTheControllerTheirTemplateNamesAndItsInstancesShareIt) {
    WriteAsset("anim/Hero.json",
               test::TwoStates(R"({"from": "A", "to": "B", "conditions": [{"parameter": "Go"}]})",
                               R"("parameters": [{"name": "Go", "type": "Trigger"}],)"));
    const auto prefab = Read(kHero);

    SceneObject& first = Instantiate(*prefab);
    auto* animator = first.GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->Controller(), nullptr);
    EXPECT_EQ(animator->Controller()->name, "Hero");
    // Compares pointers, so an equal copy of the controller would not pass.
    EXPECT_EQ(Instantiate(*prefab).GetComponent<Animator>()->Controller(), animator->Controller());
    // One step both takes the transition and leaves B at its first key: x is 10, where half a
    // second spent in B would give 15 and staying in A 0.5.
    animator->SetTrigger(Animator::StringToHash("Go"));
    animator->Advance(0.5f);
    EXPECT_FLOAT_EQ(first.Find("Body")->GetTransform().LocalPosition().x, 10.0f)
        << "state B starts at x = 10";
}

TEST_F(AnimComponents, AMissingControllerFailsTheTemplateAtItsField) {
    // No controller was written, so Read has to throw; FAIL catches the case where it returns.
    try {
        Read(kHero);
        FAIL() << "read";
    } catch (const TemplateError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "hero.json: /components/0/controller: asset \"anim/Hero.json\" does not exist under " +
                      assets_.Path().string());
    }
}

TEST_F(AnimComponents, AFaultyControllerFailsTheTemplateNamingTheControllerFileAndPlace) {
    // The file exists and parses as JSON, but its layer has an empty state list, so the message
    // must point into the controller instead of the template.
    WriteAsset("anim/Hero.json", R"({"layers": [{"name": "Base", "states": []}]})");
    try {
        Read(kHero);
        FAIL() << "read";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr("anim/Hero.json: /layers/0/states: a layer needs at least one state"));
    }
}

TEST_F(AnimComponents, TheControllerIsWrittenAsAPath) {
    EXPECT_THROW(Read(R"({"name": "hero", "components": [{"type": "Animator", "controller": 3}]})"),
                 TemplateError);
}

}  // namespace
}  // namespace sixages
