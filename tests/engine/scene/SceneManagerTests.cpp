/*
 * Loads and unloads scenes through SceneManager and checks progress, callbacks, scene contexts,
 * the active scene and errors. A request returns a handle at once, and the work is done by later
 * calls to manager.Update, which stand in for frames. The main template library and the project
 * context are shared statics outside the manager, so the fixture sets the one up before a test and
 * resets the other after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../json/TempDirectory.h"
#include "TemplateFixtures.h"
#include "engine/json/Files.h"
#include "engine/di/Context.h"
#include "engine/di/Installer.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneManager.h"

namespace sixages {
namespace {

using ::testing::ThrowsMessage;

// The greeting it binds is how a test can tell that the scene's context has run its installers.
class WorkshopInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override {
        container.Bind<Greeter>().FromInstance(std::make_shared<Greeter>(Greeter{"from the workshop"}));
    }
};

class SceneManagerTest : public ::testing::Test {
protected:
    // Component types and installers are looked up by name, so these registrations have to come
    // before the first scene is loaded.
    static void SetUpTestSuite() {
        Probe::Register();
        SceneContext::RegisterType();
        InstallerRegistry::Register("WorkshopInstaller", [] { return std::make_shared<WorkshopInstaller>(); });
    }
    // Repeated before each test because the last one points the shared library at a temporary
    // directory.
    void SetUp() override { PrefabLibrary::SetMainAssetsRoot(SIXAGES_TEST_ASSETS); }
    void TearDown() override {
        // Scenes go before the project context, since the project's context is the parent of the
        // scenes' contexts and has to outlast them.
        manager.UnloadAll();
        ProjectContext::Reset();
    }
    SceneManager manager;
};

TEST_F(SceneManagerTest, LoadMakesOneRootPerFrameWithProgressThenCompletesOnce) {
    auto load = manager.LoadSceneAsync("Workshop");
    int completions = 0;
    load->OnCompleted([&] { ++completions; });
    Scene* scene = manager.GetSceneByName("Workshop");
    ASSERT_NE(scene, nullptr) << "listed, empty, from the start";
    // The list starts with the progress before the first Update. Three roots at one per Update add
    // 1/3, 2/3 and 1, which makes 4 entries.
    std::vector<float> progress{load->Progress()};
    while (!load->IsDone()) {
        manager.Update();
        progress.push_back(load->Progress());
    }
    EXPECT_EQ(progress.size(), 4u);
    EXPECT_FLOAT_EQ(progress[1], 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(progress[2], 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(progress[3], 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scene->RootCount(), 3);
    EXPECT_EQ(scene->GetRoot(2).Name(), "second");
    EXPECT_EQ(manager.GetActiveScene(), scene);
    // A further Update must not call the completion callback again.
    manager.Update();
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneManagerTest, SceneContextIsFoundByNameAndRunsItsInstallersInjectingTheScene) {
    auto load = manager.LoadSceneAsync("Workshop");
    while (!load->IsDone()) manager.Update();
    const auto contexts = SceneContext::FindAll();
    ASSERT_EQ(contexts.size(), 1u);
    EXPECT_EQ(contexts[0]->GetSceneObject().Name(), "[WORKSHOP CONTEXT]");
    // The load is done, but no Scene::RunUpdate has taken place that could start anything, so the
    // test runs the context itself.
    contexts[0]->Run();
    EXPECT_EQ(contexts[0]->GetContext().Parent(), &ProjectContext::Get());
    Probe* probe = manager.GetSceneByName("Workshop")->GetRoot(1).GetComponent<Probe>();
    EXPECT_EQ(probe->GetSceneObject().Name(), "first");
    auto greeter = contexts[0]->GetContext().GetContainer().Resolve<Greeter>();
    EXPECT_EQ(greeter->greeting, "from the workshop");
}

TEST_F(SceneManagerTest, UnloadDestroysTheSceneAndPassesActiveOnThenAssetsCanBeReleased) {
    auto workshop = manager.LoadSceneAsync("Workshop");
    // A second scene is loaded so that one is left to become active when the workshop goes.
    auto empty = manager.LoadSceneAsync("Empty");
    while (!workshop->IsDone() || !empty->IsDone()) manager.Update();
    // Held as a Ref because the object disappears with its scene, and a plain reference could not
    // show that.
    Ref<SceneObject> first(manager.GetSceneByName("Workshop")->GetRoot(1));
    EXPECT_GE(PrefabLibrary::Main().LoadedCount(), 2u);

    auto unload = manager.UnloadSceneAsync("Workshop");
    EXPECT_TRUE(first) << "gone only when the unload runs";
    manager.Update();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(first);
    EXPECT_EQ(manager.GetSceneByName("Workshop"), nullptr);
    EXPECT_EQ(manager.GetActiveScene(), manager.GetSceneByName("Empty"));

    // Asked for after the unload, when the scene no longer uses its templates. Like the unload, it
    // takes effect at the next Update.
    auto release = manager.UnloadUnusedAssetsAsync();
    manager.Update();
    EXPECT_TRUE(release->IsDone());
    EXPECT_EQ(PrefabLibrary::Main().LoadedCount(), 0u);
}

TEST_F(SceneManagerTest, AContextMarkedToRunOnStartRunsWhenItsObjectStartsAndAnEmptySceneEndsAtFullProgress) {
    auto load = manager.LoadSceneAsync("SelfStarting");
    while (!load->IsDone()) manager.Update();
    const auto contexts = SceneContext::FindAll();
    ASSERT_EQ(contexts.size(), 1u);
    // Starting behaviours is part of this call, and the context runs itself from there; the test
    // does not call Run.
    Scene::RunUpdate();
    EXPECT_EQ(contexts[0]->GetContext().Parent(), &ProjectContext::Get()) << "started by itself";
    auto empty = manager.LoadSceneAsync("Empty");
    // With no roots to count, progress cannot be a share of them. One Update must still finish the
    // load and report 1.
    manager.Update();
    EXPECT_TRUE(empty->IsDone());
    EXPECT_FLOAT_EQ(empty->Progress(), 1.0f);
}

TEST_F(SceneManagerTest, UnknownSceneIsAnErrorNamingIt) {
    EXPECT_THROW(
        {
            try {
                manager.LoadSceneAsync("Atlantis");
            } catch (const std::invalid_argument& e) {
                EXPECT_NE(std::string(e.what()).find("Scene \"Atlantis\" is not in the build"), std::string::npos);
                // Thrown on after the message has been checked, so that the surrounding
                // EXPECT_THROW can check the type.
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_THROW(manager.UnloadSceneAsync("Atlantis"), std::invalid_argument);
}

// A program that ends before its first frame unloads a scene whose load has not finished; a completion
// callback run then would work on a scene that is gone (and throwing from it inside a destructor aborts).
TEST_F(SceneManagerTest, LoadCutShortByAnUnloadIsDoneWithoutRunningItsCallbacks) {
    auto load = manager.LoadSceneAsync("Workshop");
    int completions = 0;
    load->OnCompleted([&] {
        ++completions;
        throw std::runtime_error("the callback ran on an unloaded scene");
    });
    // One Update creates one of the workshop's three roots, so the load has begun but is not
    // finished when UnloadAll arrives.
    manager.Update();
    EXPECT_NO_THROW(manager.UnloadAll());
    // The handle still reports done, so a loop that waits for it ends, although the callback was
    // dropped.
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(manager.GetSceneByName("Workshop"), nullptr);
}

// `count` objects each the only child of the one before, as template text.
std::string NestedChildren(int count) {
    std::string text;
    // The first loop opens all the objects and the second closes them. A count of 2 gives {"name":
    // "n", "children": [{"name": "n", "children": []}]}.
    for (int i = 0; i < count; ++i) text += R"({"name": "n", "children": [)";
    for (int i = 0; i < count; ++i) text += "]}";
    return text;
}

std::string Repeated(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

// 20,000 nested children once overflowed the stack of the template reader.
TEST_F(SceneManagerTest, DeeplyNestedScenesAndTemplatesFailNamingTheFileThePointerAndTheLimit) {
    const TempDirectory root;
    // A scene called "Deep" is looked up as scenes/Deep.json under the assets root, and the
    // template key "deep" as prefabs/deep.json.
    WriteTextFile(root.Path() / "scenes" / "Deep.json", R"({"objects": [)" + NestedChildren(20000) + "]}");
    WriteTextFile(root.Path() / "prefabs" / "deep.json", NestedChildren(20000));
    PrefabLibrary::SetMainAssetsRoot(root.Path().string());
    const std::string scene = root.Path().string() + "/scenes/Deep.json";
    // Each object and each list counts as a level. The file's object is level 1, its list 2 and
    // /objects/0 level 3. Each /children/0 adds two more, so 31 of them reach 3 + 62 = 65, the
    // first level past 64. The error comes from the call itself, without an Update.
    EXPECT_THAT([&] { manager.LoadSceneAsync("Deep"); },
                ThrowsMessage<TemplateError>(scene + ": /objects/0" + Repeated("/children/0", 31) +
                                             ": nests deeper than 64 levels"));
    const std::string prefab = root.Path().string() + "/prefabs/deep.json";
    // Here the file's object is the template itself, at level 1, so it takes 32 steps to get past
    // the limit: 1 + 64 = 65.
    EXPECT_THAT([&] { PrefabLibrary::Main().Load("deep", TemplateSite{}); },
                ThrowsMessage<TemplateError>(prefab + ": " + Repeated("/children/0", 32) +
                                             ": nests deeper than 64 levels"));
}

}  // namespace
}  // namespace sixages
