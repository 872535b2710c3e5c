/*
 * Loads object templates through a PrefabLibrary, instantiates them, and checks the resulting
 * tree, the fields of its Probe components, injection, load errors and the release of templates.
 * InstantiateParams says where an instance goes, either under a parent transform or into a scene,
 * and can add a position and a container. Load hands out shared templates, and who still holds one
 * decides what ReleaseUnused may drop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TemplateFixtures.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace sixages {
namespace {

class PrefabTest : public ::testing::Test {
protected:
    // Templates name their component types as text, so Probe has to be registered before a
    // template that uses it is read. An unregistered name is a load error, as the "Rocket" case
    // shows.
    static void SetUpTestSuite() { Probe::Register(); }
    PrefabLibrary library{SIXAGES_TEST_ASSETS};
    Scene scene{"Test"};
};

TEST_F(PrefabTest, InstantiatesAFixtureWithFieldsSetAndReferencesResolvedPerInstance) {
    auto robot = library.Load("robot/Robot");
    SceneObject& parent = scene.CreateObject("parent");
    // Moves the parent so that world and local positions differ. With the parent at x = 100 and a
    // requested x of 5, the instance's Position reads 5 and not 105, so the requested position is
    // in world space.
    parent.GetTransform().SetPosition({100, 0, 0});
    InstantiateParams params;
    params.parent = &parent.GetTransform();
    params.position = Vector3{5, 0, 0};
    SceneObject& first = robot->Instantiate(params);
    // No position is given here, so the second instance stays where the template puts it, at (1,
    // 2, 3).
    InstantiateParams inScene;
    inScene.scene = &scene;
    SceneObject& second = robot->Instantiate(inScene);

    EXPECT_EQ(first.Name(), "Robot");
    EXPECT_EQ(first.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_TRUE(Vector3::Approximately(first.GetTransform().Position(), {5, 0, 0}));
    EXPECT_TRUE(Vector3::Approximately(second.GetTransform().Position(), {1, 2, 3})) << "the template's own";

    const Probe& probe = *first.GetComponent<Probe>();
    EXPECT_EQ(probe.speed, 2.5f);
    EXPECT_EQ(probe.speedAtAwake, 2.5f) << "fields are set before Awake";
    EXPECT_EQ(probe.label, "scout");
    EXPECT_EQ(probe.team, Team::Blue);
    EXPECT_EQ(probe.tint.g, 0.0f);
    EXPECT_EQ(probe.mesh.path, "meshes/box.txt");
    ASSERT_EQ(probe.waypoints.size(), 2u);
    EXPECT_EQ(probe.waypoints[1].z, 1.0f);
    SceneObject* hand = first.Find("arm/hand");
    ASSERT_NE(hand, nullptr);
    // Find also reaches inactive objects: the hand was found although its own flag is off.
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_EQ(probe.target.Get(), hand);
    EXPECT_EQ(probe.hand.Get(), &hand->GetTransform());
    EXPECT_EQ(probe.self.Get(), &probe);
    // The two instances come from one template, so a target resolved once for the template would
    // make both probes point at the same hand.
    EXPECT_EQ(second.GetComponent<Probe>()->target.Get(), second.Find("arm/hand")) << "each instance its own";

    SceneObject* antenna = first.Find("antenna");
    ASSERT_NE(antenna, nullptr) << "a nested template takes the name its node gives";
    EXPECT_TRUE(Vector3::Approximately(antenna->GetTransform().LocalPosition(), {0, 3, 0}));
    EXPECT_EQ(antenna->GetComponent<Probe>()->target.Get(), antenna->Find("tip"))
        << "a nested template's references stay inside it";
}

TEST_F(PrefabTest, InjectsComponentsBeforeTheyAwake) {
    Container container;
    // The binding has to exist before Instantiate, because the components are injected and
    // awakened within that call. Afterwards greetingAtAwake already holds the text.
    container.Bind<Greeter>().FromInstance(std::make_shared<Greeter>(Greeter{"welcome"}));
    InstantiateParams params;
    params.scene = &scene;
    params.container = &container;
    SceneObject& robot = library.Load("robot/Robot")->Instantiate(params);
    EXPECT_EQ(robot.GetComponent<Probe>()->greetingAtAwake, "welcome");
}

TEST_F(PrefabTest, FaultyTemplatesFailAtLoadNamingFileAndPath) {
    // A template with one fault, and the text its error must contain: the file, the JSON pointer
    // to the fault, and the reason. Pointer indexes count from zero, so /children/0/components/0
    // is the first component of the first child.
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"components": [{"type": "Rocket"}]})", "mem.json: /components/0/type: unknown component type \"Rocket\""},
        {R"({"components": [{"type": "Probe", "sped": 1}]})", "mem.json: /components/0/sped: Probe has no field \"sped\""},
        {R"({"components": [{"type": "Probe", "speed": "fast"}]})", "mem.json: /components/0/speed: expected a number"},
        {R"({"components": [{"type": "Probe", "team": "Green"}]})", "mem.json: /components/0/team: unknown value \"Green\""},
        {R"({"children": [{"name": "a", "components": [{"type": "Probe", "target": "b"}]}]})",
         "mem.json: /children/0/components/0/target: no object \"b\" in this template"},
        {R"({"components": [{"type": "Probe", "mesh": "meshes/none.txt"}]})",
         "mem.json: /components/0/mesh: asset \"meshes/none.txt\" does not exist"},
        {R"({"layer": "Sky"})", "mem.json: /layer: unknown layer \"Sky\""},
        {R"({"position": [1, 2]})", "mem.json: /position: expected a list of 3 numbers"},
        {R"({"children": [{"prefab": "robot/Missing"}]})", "mem.json: /children/0/prefab: no template \"robot/Missing\""},
        {R"({"children": [{"prefab": "../secrets"}]})", "mem.json: /children/0/prefab: \"../secrets\" is not a template key"},
        {R"({"colour": 1})", "mem.json: /colour: unknown member \"colour\""},
    };
    for (const Case& c : cases) {
        try {
            // The template is parsed from memory, so "mem.json" is just the name that messages
            // start with. The pointer starts empty and grows as reading goes deeper. The library
            // is needed for the rows that name a nested prefab.
            Prefab::Read(nlohmann::json::parse(c.json), TemplateSite{"mem.json", ""}, library);
            // Unlike a fatal failure this does not leave the test, so one accepted template does
            // not hide the results of the other rows.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(PrefabTest, LibraryKeepsTemplatesWhileUsedAndReleasesTheRest) {
    {
        // While robot is held, ReleaseUnused must keep both templates, even though the antenna is
        // in use only through the robot. After the block nobody holds the robot, and a single call
        // has to drop the two together, from 2 to 0.
        auto robot = library.Load("robot/Robot");
        EXPECT_EQ(library.Load("robot/Robot"), robot) << "read once";
        EXPECT_EQ(library.LoadedCount(), 2u) << "with its nested antenna";
        library.ReleaseUnused();
        EXPECT_EQ(library.LoadedCount(), 2u);
    }
    library.ReleaseUnused();
    EXPECT_EQ(library.LoadedCount(), 0u);
}

}  // namespace
}  // namespace sixages
