// The composition root's helpers: the substitution registry, the ordered role phases and the behaviours
// that drive them, and the analytics service's key and events.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/EngineHandlers.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/debug/DebugView.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/persistence/InMemoryPlayerPrefsManager.h"
#include "game/persistence/PersistancePlayerPrefsManager.h"
#include "game/shell/PriorityRoles.h"
#include "game/shell/ProjectInstallers.h"
#include "game/shell/ResourceSubstitute.h"
#include "game/shell/RoleDrivers.h"
#include "game/shell/loading/SceneLoadingManager.h"
#include "game/support/utils/Analytics.h"

#include "MemoryServices.h"
#include "PersistenceTestSupport.h"

namespace sixages::game {
namespace {

// Checks how the shell is wired together, from registry to container to running frames.
// Substitutes registered for an interface replace the default when a container is bound, first
// with small local services and then with the project installer. Managers and renderers then call
// role objects in priority order, driven by a real frame loop or render system. The last tests
// follow the analytics key from the environment or a settings file to the events written on disk.
// The registry, the persistent scene and the analytics service outlive a single test, so the
// fixtures undo what was left in them.
class IService {
public:
    virtual ~IService() = default;
    virtual std::string Name() const = 0;
};
class DefaultService final : public IService {
public:
    std::string Name() const override { return "default"; }
};
class OtherService final : public IService {
public:
    std::string Name() const override { return "other"; }
};

class ResourceSubstitutes : public ::testing::Test {
protected:
    // The registry is static, so an entry left behind would change what the next test's containers
    // bind.
    ~ResourceSubstitutes() override { ResourceSubstitute::Clear(); }
    // Takes the class route: a new container is bound on each call, so the answer reflects the
    // registry as it stands at that moment.
    static std::string Bound() {
        Container container;
        ResourceSubstitute::BindSubstituteInterfacesTo<IService, DefaultService>(container);
        return container.Resolve<IService>()->Name();
    }
    // Takes the instance route: the DefaultService passed in is used only when no instance is
    // registered for IService.
    static std::string BoundFromInstance() {
        Container container;
        ResourceSubstitute::BindFromSubstitute<IService>(container, std::make_shared<DefaultService>());
        return container.Resolve<IService>()->Name();
    }
};

TEST_F(ResourceSubstitutes, DefaultsUnlessAClassOrAnInstanceIsRegistered) {
    EXPECT_EQ(Bound(), "default");
    EXPECT_EQ(BoundFromInstance(), "default");
    ResourceSubstitute::AddSubstitute<IService, OtherService>();
    EXPECT_EQ(Bound(), "other");
    EXPECT_EQ(*ResourceSubstitute::GetSubstituteType<IService>(), std::type_index(typeid(OtherService)));
    // Adding an instance while a class is registered for the same interface is no duplicate,
    // because classes and instances are kept in separate maps.
    ResourceSubstitute::AddSubstitute<IService>(std::make_shared<OtherService>());
    EXPECT_EQ(BoundFromInstance(), "other");
}

TEST_F(ResourceSubstitutes, AddTwiceFailsReplaceOverwritesRemoveSaysWhetherAnythingWent) {
    ResourceSubstitute::AddSubstitute<IService, OtherService>();
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument list.
    EXPECT_THROW((ResourceSubstitute::AddSubstitute<IService, DefaultService>()), std::invalid_argument);
    ResourceSubstitute::ReplaceSubstitute<IService, DefaultService>();
    EXPECT_EQ(Bound(), "default");
    EXPECT_TRUE(ResourceSubstitute::RemoveSubstitute<IService>()) << "present in one map only";
    EXPECT_FALSE(ResourceSubstitute::RemoveSubstitute<IService>()) << "absent";
    // Replacing needs no earlier entry: the removals above left nothing for IService, and the call
    // still registers the instance.
    ResourceSubstitute::ReplaceSubstitute<IService>(std::make_shared<OtherService>());
    EXPECT_EQ(BoundFromInstance(), "other");
    // Replacing the instance leaves the class map alone, so no type is reported.
    EXPECT_EQ(ResourceSubstitute::GetSubstituteType<IService>(), std::nullopt);
}

TEST_F(ResourceSubstitutes, AStoredInstanceOfTheWrongTypeIsAnErrorWhenUsed) {
    // The untyped overload accepts any value under the key. The mismatch between shared_ptr<int>
    // and IService comes out only when BoundFromInstance uses the entry.
    ResourceSubstitute::AddSubstitute(typeid(IService), std::any(std::make_shared<int>(7)));
    EXPECT_THROW(BoundFromInstance(), std::invalid_argument);
}

// Changes no scene; stands in for the project's scene-loading manager.
class StillScenes final : public ISceneLoadingManager {
public:
    const std::string& CurrentScene() const override { return scene_; }
    void LoadScene(const std::string&) override {}
    void LoadScene(EScene) override {}
    void ReloadScene() override {}

private:
    std::string scene_ = "Still";
};

class ProjectBindings : public DataDirectory {
protected:
    void TearDown() override {
        // Drops the shared instances registered by the test, which would otherwise be handed to
        // the next container the installer fills.
        ResourceSubstitute::Clear();
        DataDirectory::TearDown();
    }
};

TEST_F(ProjectBindings, TheProjectInstallerHandsOutTheInstancesRegisteredForItsServices) {
    const auto scenes = std::make_shared<StillScenes>();
    const auto prefs = std::make_shared<InMemoryPlayerPrefsManager>();
    const auto saved = std::make_shared<MemoryGameState>();
    const auto progress = std::make_shared<MemoryPlayerData>();
    ResourceSubstitute::AddSubstitute<ISceneLoadingManager>(scenes);
    ResourceSubstitute::AddSubstitute<IPlayerPrefsManager>(prefs);
    ResourceSubstitute::AddSubstitute<IGameStateService<GameState>>(saved);
    ResourceSubstitute::AddSubstitute<ICommonPlayerDataService<CommonPlayerData>>(progress);
    Container container;
    ProjectInstaller().InstallBindings(container);
    // Comparing shared pointers checks identity: the container must hand out the very object
    // registered, not another of the same type.
    EXPECT_EQ(container.Resolve<ISceneLoadingManager>(), scenes);
    EXPECT_EQ(container.TryResolve<SceneLoadingManager>(), nullptr) << "the default is not made beside it";
    EXPECT_EQ(container.Resolve<IPlayerPrefsManager>(), prefs);
    EXPECT_EQ(container.Resolve<IGameStateService<GameState>>(), saved);
    EXPECT_EQ(container.Resolve<ICommonPlayerDataService<CommonPlayerData>>(), progress);

    ResourceSubstitute::Clear();
    // A second container is needed because the first keeps the bindings it was given while the
    // substitutes were registered.
    Container defaults;
    ProjectInstaller().InstallBindings(defaults);
    // The interface and the concrete class must lead to one object. Two scene-loading managers
    // would each keep their own idea of the current scene.
    EXPECT_EQ(defaults.Resolve<ISceneLoadingManager>(),
              std::static_pointer_cast<ISceneLoadingManager>(defaults.Resolve<SceneLoadingManager>()));
    EXPECT_NE(
        std::dynamic_pointer_cast<PersistancePlayerPrefsManager>(defaults.Resolve<IPlayerPrefsManager>()),
        nullptr);
}

// Appends its name to a journal on each pass; "boom" throws.
class Step : public ILateFixed {
public:
    Step(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void LateFixed() override {
        // Throws before the journal is touched, so a failing step leaves no entry of its own.
        if (_name == "boom")
            throw std::runtime_error("it broke");
        _journal.push_back(_name);
    }

private:
    // Held by reference, so the journal must outlive the steps that write to it.
    std::vector<std::string>& _journal;
    std::string _name;
};
// Priorities are given per type, so Early and Late exist to be told apart from a plain Step.
// Deriving from Step also lets a priority for Step match them.
class Early final : public Step {
    using Step::Step;
};
class Late final : public Step {
    using Step::Step;
};

TEST(LateFixedManager, RunsByPriorityThenListOrderAndRefusesTwoPrioritiesForOneObject) {
    std::vector<std::string> journal;
    std::vector<std::shared_ptr<ILateFixed>> objects{
        std::make_shared<Late>(journal, "late"), std::make_shared<Step>(journal, "plain1"),
        std::make_shared<Early>(journal, "early"), std::make_shared<Step>(journal, "plain2")};
    // The list order is late, plain1, early, plain2. With Early at -3 and Late at 5, the two plain
    // steps, which have no priority, run between them and keep their list order.
    const LateFixedManager manager(
        objects, {RolePriority<ILateFixed>::Of<Late>(5), RolePriority<ILateFixed>::Of<Early>(-3)});
    manager.OnLateFixed();
    EXPECT_EQ(journal, (std::vector<std::string>{"early", "plain1", "plain2", "late"}));
    // The clash is found while the manager is built, before any pass: the Late object matches both
    // Step at 1 and Late at 2.
    EXPECT_THROW(LateFixedManager(
                     objects, {RolePriority<ILateFixed>::Of<Step>(1), RolePriority<ILateFixed>::Of<Late>(2)}),
                 std::invalid_argument)
        << "Late is a Step too";
    EXPECT_NO_THROW(LateFixedManager(
        objects, {RolePriority<ILateFixed>::Of<Step>(1), RolePriority<ILateFixed>::Of<Late>(1)}))
        << "the same value twice is one priority";

    // The same journal serves the second manager, so the names from the first pass must go before
    // the exact comparison below.
    journal.clear();
    const LateFixedManager failing({std::make_shared<Step>(journal, "a"),
                                    std::make_shared<Step>(journal, "boom"),
                                    std::make_shared<Step>(journal, "c")});
    try {
        failing.OnLateFixed();
        FAIL();
    } catch (const std::runtime_error& e) {
        // The error that leaves the pass names the manager and still carries the step's own
        // message, so a log tells both where and why it failed.
        EXPECT_NE(std::string(e.what()).find("[LateFixedManager]"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("it broke"), std::string::npos);
    }
    EXPECT_EQ(journal, std::vector<std::string>{"a"}) << "the rest of the pass is not run";
}

// Counts its passes of each role; a journal, when given, hears its name.
class Counted final : public ILateFixed, public IGizmoRenderable, public IGuiRenderable {
public:
    // Without a journal the object only counts, which also lets the container build it with no
    // arguments.
    explicit Counted(std::vector<std::string>* journal = nullptr, std::string name = {})
        : _journal(journal), _name(std::move(name)) {}
    void LateFixed() override { ++lateFixed; }
    void GizmoRender() override { ++gizmos; }
    void GuiRender() override {
        ++gui;
        if (_journal)
            _journal->push_back(_name);
    }
    int lateFixed = 0;
    int gizmos = 0;
    int gui = 0;

private:
    std::vector<std::string>* _journal;
    std::string _name;
};
// A type of its own, so that a priority can be given to it and not to Counted.
class First final : public IGuiRenderable {
public:
    explicit First(std::vector<std::string>& journal) : _journal(journal) {}
    void GuiRender() override { _journal.push_back("first"); }

private:
    std::vector<std::string>& _journal;
};

class RoleDrivers : public ::testing::Test {
protected:
    RoleDrivers() {
        // Frames run without drawing here. The gizmo test makes its own render system and calls it
        // directly.
        loop.SetRenderEnabled(false);
        AddEngineHandlers(loop);
    }
    // Renderers made by the helpers live in the persistent scene, which outlasts the fixture. Left
    // there, they would be found by name in the next test.
    ~RoleDrivers() override { Scene::Persistent().DestroyAll(); }

    FrameLoop loop;
    Scene scene{"Roles"};
};

TEST_F(RoleDrivers, LateFixedUpdateRunsAPassAfterEachPhysicsStepFromTheFirstStepAfterItStarts) {
    Container container;
    // One shared instance serves both the manager, which sees it as ILateFixed, and the test,
    // which reads its counters.
    container.BindInterfacesAndSelf<Counted, ILateFixed>().AsSingle();
    container.Bind<LateFixedManager>().AsSingle();
    SceneObject& object = scene.CreateObject("LateFixedUpdate");
    container.Inject(object.AddComponent<LateFixedUpdate>());
    const auto counted = container.Resolve<Counted>();

    // A frame of 0.05 s is long enough to hold at least one physics step, which the check on the
    // step count confirms.
    loop.RunFrame(0.05f);
    // These steps came before the component started, so they are subtracted from the total when
    // passes are compared with steps.
    const auto stepsBeforeStart = loop.FixedStepCount();
    EXPECT_GT(stepsBeforeStart, 0);
    EXPECT_EQ(counted->lateFixed, 0) << "this frame's steps came before its Start";
    loop.RunFrame(0.05f);
    EXPECT_GT(counted->lateFixed, 0);
    EXPECT_EQ(counted->lateFixed, loop.FixedStepCount() - stepsBeforeStart) << "one pass per step";
    const int passes = counted->lateFixed;
    // One millisecond is too little to bring the next physics step due, so the frame runs but the
    // pass count must stay put.
    loop.RunFrame(0.001f);
    EXPECT_EQ(counted->lateFixed, passes) << "a frame without a step has no pass";
    // The container still holds the counted object, so its counter can be read after the driver is
    // gone.
    DestroyImmediate(object);
    loop.RunFrame(0.05f);
    EXPECT_EQ(counted->lateFixed, passes) << "the loop ends with its object";
}

TEST_F(RoleDrivers, HelpersMakeTheRenderersThatRunGuiPassesEachFrameAndGizmoPassesOnlyWithTheOverlayOn) {
    std::vector<std::string> journal;
    Container container;
    container.BindInterfacesAndSelf<Counted, IGizmoRenderable, IGuiRenderable>().FromInstance(
        std::make_shared<Counted>(&journal, "counted"));
    container.BindInterfaces<First, IGuiRenderable>().FromInstance(std::make_shared<First>(journal));
    // First is bound after Counted but has priority -1, so the journal must show it ahead in both
    // frames. Bind order alone would give the reverse.
    container.Bind<RolePriority<IGuiRenderable>>().FromInstance(
        std::make_shared<RolePriority<IGuiRenderable>>(RolePriority<IGuiRenderable>::Of<First>(-1)));
    HelpersInstaller().InstallBindings(container);
    // No frame has run when the checks below look for the renderers, so they must exist by the
    // time this returns.
    container.CollectRoles();
    // Both made at start, each on an object of its own kept across scene loads.
    const auto kept = [](const char* name) -> SceneObject* {
        for (int i = 0; i < Scene::Persistent().RootCount(); ++i) {
            if (Scene::Persistent().GetRoot(i).Name() == name)
                return &Scene::Persistent().GetRoot(i);
        }
        return nullptr;
    };
    ASSERT_NE(kept("GuiRenderer"), nullptr);
    ASSERT_NE(kept("GizmoRenderer"), nullptr);
    // The component on the scene object and the one the container hands out must be the same. The
    // test relies on that later, when it switches the gizmo renderer off through the container.
    EXPECT_EQ(kept("GuiRenderer")->GetComponent<GuiRenderer>(), container.Resolve<GuiRenderer>().get());
    EXPECT_EQ(kept("GizmoRenderer")->GetComponent<GizmoRenderer>(), container.Resolve<GizmoRenderer>().get());
    const auto counted = container.Resolve<Counted>();

    loop.RunFrame(1.0f / 60.0f);
    loop.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(counted->gui, 2) << "one GUI pass a frame";
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "counted", "first", "counted"})) << "by priority";

    RenderSystem render(std::make_unique<NullRenderDevice>());
    DebugView overlay(render);
    scene.CreateObject("camera").AddComponent<Camera>();
    render.Render();
    // The count also covers the two loop frames above, which must not have run a gizmo pass
    // either.
    EXPECT_EQ(counted->gizmos, 0) << "the overlay is off";
    overlay.SetEnabled(true);
    render.Render();
    EXPECT_EQ(counted->gizmos, 1);
    // The overlay stays on, so this shows that the second condition counts by itself: the total
    // stays at 1.
    container.Resolve<GizmoRenderer>()->SetEnabled(false);
    render.Render();
    EXPECT_EQ(counted->gizmos, 1) << "not while the renderer is off";
}

class AnalyticsKey : public DataDirectory {
protected:
    void TearDown() override {
        // The environment and the analytics instance belong to the whole process, so a key set by
        // one test would otherwise reach the next.
        unsetenv(Analytics::kKeyVariable);
        Analytics::Instance().Reset();
        DataDirectory::TearDown();
    }
    std::filesystem::path Settings() const { return Dir() / "settings.json"; }
};

TEST_F(AnalyticsKey, ComesFromTheVariableElseTheSettingsFileAndMustBeThirtyTwoHexDigits) {
    EXPECT_EQ(Analytics::ReadApiKey(Settings()), "") << "neither";
    Put(Settings(), R"({"analyticsKey": "00112233445566778899aabbccddeeff"})");
    EXPECT_EQ(Analytics::ReadApiKey(Settings()), "00112233445566778899aabbccddeeff");
    // The file still holds a different key, so the result shows which source was used.
    setenv(Analytics::kKeyVariable, "ffffffffffffffffffffffffffffffff", 1);
    EXPECT_EQ(Analytics::ReadApiKey(Settings()), "ffffffffffffffffffffffffffffffff") << "the variable wins";
    // The variable has to go first, since while it is set it wins and the broken file would not
    // show in the result.
    unsetenv(Analytics::kKeyVariable);
    Put(Settings(), "{ not json");
    LogCapture log;
    EXPECT_EQ(Analytics::ReadApiKey(Settings()), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, Settings().string()));

    // Besides the empty key these are 4 digits, 32 characters ending in the non-hex letter g, and
    // 33 digits, so both the length and the alphabet are tested.
    for (const char* bad :
         {"", "0123", "0123456789abcdef0123456789abcdeg", "0123456789abcdef0123456789abcdef0"}) {
        Analytics::Instance().Initialize(bad, Dir());
        EXPECT_FALSE(Analytics::Instance().IsOn()) << bad;
    }
    // The last key was refused, so the service is off and the event must not even create the file.
    Analytics::Instance().LogEvent("START_GAME");
    EXPECT_FALSE(std::filesystem::exists(Dir() / Analytics::kEventsFile)) << "nothing is recorded while off";
}

// Before, a settings file of any size was read whole (100 MB: 421 MB resident); now it meets the cap of
// every stored file and goes aside like them.
TEST_F(AnalyticsKey, ASettingsFileOverOneMebibyteOrBrokenIsSetAsideWithOneErrorLine) {
    // The key text is 52 bytes. JSON allows leading spaces, so 1,048,576 of them before it give
    // 1,048,628 bytes that are valid but over the limit, leaving size as the only reason to refuse
    // them.
    const std::string key = R"({"analyticsKey": "00112233445566778899aabbccddeeff"})";
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {std::string(1024 * 1024, ' ') + key, "too large"},
        {"{ not json", "parse"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // Clears the first case's .corrupt copy, which could otherwise pass for the one the second
        // case must make.
        std::filesystem::remove_all(Dir());
        Put(Settings(), c.text);
        const LogCapture log;
        EXPECT_EQ(Analytics::ReadApiKey(Settings()), "");
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix.
        EXPECT_EQ(log.Lines()[0].text.rfind("Cannot load " + Settings().string() + ": ", 0), 0u)
            << log.Lines()[0].text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "kept it as " + Settings().string() + ".corrupt"));
        EXPECT_FALSE(std::filesystem::exists(Settings()));
        // The copy set aside must hold the whole original text, so nothing a player had in the
        // file is lost.
        EXPECT_EQ(Text(Settings().string() + ".corrupt"), c.text);
    }
    // The padding shrinks by the 52 bytes of the key text, giving 1,048,524 spaces and a file of
    // exactly 1,048,576 bytes. The limit is therefore inclusive.
    Put(Settings(), std::string(1024 * 1024 - key.size(), ' ') + key);
    EXPECT_EQ(Analytics::ReadApiKey(Settings()), "00112233445566778899aabbccddeeff")
        << "exactly 1 MiB is read";
}

TEST_F(AnalyticsKey, EventsGoToTheLocalFileAndTheLogButNeverTheKey) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    LogCapture log;
    Analytics::Instance().SetLogging(true);
    Analytics::Instance().Initialize(key, Dir());
    Analytics::Instance().LogEvent("START_GAME");
    // The same event again must add a second line, neither overwriting the first nor being merged
    // with it.
    Analytics::Instance().LogEvent("START_GAME");
    std::ifstream in(Dir() / Analytics::kEventsFile);
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        ++lines;
        // Every line has to stand alone as a record of the event, so each is checked for the name
        // and for the absence of the key.
        EXPECT_NE(line.find(R"("event":"START_GAME")"), std::string::npos) << line;
        EXPECT_EQ(line.find(key), std::string::npos);
    }
    EXPECT_EQ(lines, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Analytics event START_GAME"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, key));
}

}  // namespace
}  // namespace sixages::game
