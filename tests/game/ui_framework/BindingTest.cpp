/*
 * Drives the UI binding helpers and installers against real containers, scenes and templates
 * loaded from the test assets. The first tests bind a probe controller and view, then resolve them
 * to see when they are made, where they are parented and which interfaces lead to the same object.
 * The next ones check which window signals a layer declares and what the two ways of binding a
 * windows controller expose. The last fixture chains a game context to a project context, so that
 * requests fired on the game's bus can be followed to the windows of either layer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestUi.h"
#include "engine/scene/SceneManager.h"
#include "game/ui_framework/SignalExtensions.h"
#include "game/ui_framework/WindowState.h"

namespace sixages::game::test {
namespace {

class IAnswer {
public:
    virtual ~IAnswer() = default;
    virtual int Answer() const = 0;
};

class ProbeView final : public UiView {};

// Remembers the container that injected it.
class InjectedProbe final : public Behaviour, public IInjectable {
public:
    void Inject(Container& container) override { injectedBy = &container; }
    Container* injectedBy = nullptr;
};

// The static counter shows how many controllers were constructed, so a test can tell one shared
// instance from a fresh one per resolve. GetProbeView exposes the view the base class holds, for
// comparison with the one the container gives.
class ProbeController final : public UiController<ProbeView>, public IAnswer {
public:
    using Interfaces = BoundInterfaces<IAnswer>;
    ProbeController() { ++made; }
    int Answer() const override { return 42; }
    ProbeView& GetProbeView() const { return *View; }
    static inline int made = 0;
};

class BindUiView : public ::testing::Test {
protected:
    // The component registry is shared by the whole process, so the two types are registered once
    // for the suite, before any test loads a template that may contain them.
    static void SetUpTestSuite() {
        ComponentRegistry::Main().Register<ProbeView>("ProbeView");
        ComponentRegistry::Main().Register<InjectedProbe>("InjectedProbe");
    }
    // The counter is static and outlives each fixture, so without this reset the counts of 1 below
    // would depend on which tests ran earlier.
    void SetUp() override { ProbeController::made = 0; }
    std::shared_ptr<const Prefab> Probe() { return library.Load("ui/Probe"); }

    // Order matters here: canvas refers into scene, so scene comes first. Members are destroyed in
    // reverse, so the container goes before the library and the scene that its bindings refer to.
    Scene scene{"BindUiViewTest"};
    Transform& canvas = scene.CreateObject("Canvas").GetTransform();
    PrefabLibrary library{SIXAGES_TEST_ASSETS};
    Container container;
};

TEST_F(BindUiView, MakesTheViewUnderTheParentWhenTheControllerIsFirstNeeded) {
    UiBindExtensions::BindUiView<ProbeController, ProbeView>(container, Probe(), &canvas, false);
    // Binding alone makes nothing. The child count goes from 0 to 1 only through the Resolve that
    // follows, which builds the view as part of building the controller.
    EXPECT_EQ(canvas.ChildCount(), 0);
    const auto controller = container.Resolve<ProbeController>();
    ASSERT_EQ(canvas.ChildCount(), 1);

    const auto view = container.Resolve<ProbeView>();
    // The controller's view and the one resolved on its own must be one object; a second copy
    // would leave code that resolves the view working on a panel the controller doesn't drive.
    EXPECT_EQ(&controller->GetProbeView(), view.get());
    EXPECT_EQ(view->GetSceneObject().Name(), "panel") << "found below the template's root";
    EXPECT_FALSE(view->GetSceneObject().ActiveSelf());
    // The probe sits on the view's object and is not asked for through the container, so a set
    // pointer proves that injection also reaches other components of the instantiated template.
    EXPECT_EQ(view->GetSceneObject().GetComponent<InjectedProbe>()->injectedBy, &container);
}

TEST_F(BindUiView, BindsTheControllerAndTheViewToTheirInterfaces) {
    UiBindExtensions::BindUiView<ProbeController, ProbeView>(container, Probe(), &canvas, false);
    const auto controller = container.Resolve<ProbeController>();
    EXPECT_EQ(container.Resolve<IAnswer>()->Answer(), 42);
    // The casts matter because a class with several bases can have a different address for each of
    // them. Both sides are brought to the same interface type before the pointers are compared.
    EXPECT_EQ(container.Resolve<IUiController>().get(), static_cast<IUiController*>(controller.get()));
    EXPECT_EQ(container.Resolve<IUiView>().get(), static_cast<IUiView*>(&controller->GetProbeView()));
    // The controller has been resolved as itself and through two interfaces by now, yet its
    // constructor ran once.
    EXPECT_EQ(ProbeController::made, 1) << "single";
}

TEST_F(BindUiView, EnableLeavesTheViewActive) {
    UiBindExtensions::BindUiView<ProbeController, ProbeView>(container, Probe(), &canvas, true);
    EXPECT_TRUE(container.Resolve<ProbeView>()->GetSceneObject().ActiveSelf());
}

TEST_F(BindUiView, TheEagerFormMakesBothAtStartAndHandsTheObjectOverBeforeSwitchingIt) {
    std::vector<std::pair<SceneObject*, bool>> handed;
    UiBindExtensions::BindUiView<ProbeController, ProbeView>(
        container, Probe(), &canvas,
        [&](SceneObject& object) { handed.emplace_back(&object, object.ActiveSelf()); }, false);
    // Collecting the roles is what triggers creation in this form: the counter is already 1 on the
    // next line, before anything has been resolved by hand.
    container.CollectRoles();
    EXPECT_EQ(ProbeController::made, 1);
    ASSERT_EQ(handed.size(), 1u);
    SceneObject& view = container.Resolve<ProbeView>()->GetSceneObject();
    EXPECT_EQ(handed[0].first, &view);
    EXPECT_TRUE(handed[0].second) << "as the template made it";
    EXPECT_FALSE(view.ActiveSelf());
}

TEST_F(BindUiView, ATemplateWithoutTheViewIsAnError) {
    UiBindExtensions::BindUiView<ProbeController, ProbeView>(container, library.Load("ui/Plain"), &canvas,
                                                             false);
    // A try block is used instead of EXPECT_THROW because the message is checked too. Only its
    // start and its end are compared, which leaves the qualification of the type name open.
    try {
        container.Resolve<ProbeController>();
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), ::testing::StartsWith("[UiBindExtensions] The template Plain has no "));
        EXPECT_THAT(error.what(), ::testing::EndsWith("ProbeView"));
    }
}

TEST_F(BindUiView, WithoutAParentTheViewIsARootOfTheActiveScene) {
    PrefabLibrary::SetMainAssetsRoot(SIXAGES_TEST_ASSETS);
    const auto load = SceneManager::Main().LoadSceneAsync("Empty");
    // Loading is asynchronous and advances through Update, so the test pumps the manager itself
    // until the scene is ready. Binding before that would leave no loaded scene to hold the view.
    while (!load->IsDone()) {
        SceneManager::Main().Update();
    }
    UiBindExtensions::BindUiView<ProbeController, ProbeView>(container, Probe(), nullptr, false);
    // The view is on a child of the template's root, so its parent is that root. It is the root,
    // not the view, that must have no parent and belong to the active scene.
    const Transform& root = *container.Resolve<ProbeView>()->GetTransform().Parent();
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(&root.GetSceneObject().GetScene(), SceneManager::Main().GetActiveScene());
    // The scene manager is shared by the process, so the loaded scene is removed here to keep it
    // from being the active scene of later tests.
    SceneManager::Main().UnloadAll();
}

TEST(BindUiSignals, DeclaresTheSixWindowSignalsForTheLayerWithOnlyRequestsNeedingSubscribers) {
    Container container;
    SignalBus& bus = container.GetSignalBus();
    std::vector<std::string> reports;
    // Missing subscribers go to this reporter as text instead of an exception, so all six signals
    // can be fired in a row and the reports counted.
    bus.SetMissingSubscriberReporter([&](const std::string& message) { reports.push_back(message); });
    UiBindExtensions::BindUiSignals(container, EWindowLayer::Project);
    constexpr EWindowLayer project = EWindowLayer::Project;

    // These three announce what has happened and may go unheard. The three requests further down
    // each add one report, which gives the total of 3.
    bus.Fire(SignalActiveWindow{}, project);
    bus.Fire(SignalFocusWindow{}, project);
    bus.Fire(SignalCloseWindow{}, project);
    EXPECT_TRUE(reports.empty());
    bus.Fire(SignalOpenWindow("F1"), project);
    bus.Fire(SignalOpenRootWindow{}, project);
    bus.Fire(SignalBackWindow{}, project);
    EXPECT_EQ(reports.size(), 3u);

    // An undeclared signal is a harder failure than an unheard one. The same signal that was
    // merely reported on Project throws on Local, because declarations count per layer.
    EXPECT_THROW(bus.Fire(SignalBackWindow{}, EWindowLayer::Local), std::runtime_error) << "another layer";
    EXPECT_THROW(UiBindExtensions::BindUiSignals(container, project), std::runtime_error) << "declared twice";
}

// Opens F1 on the Local layer when its context initialises.
class Opener final : public IInitializable {
public:
    using Dependencies = di::Deps<SignalBus>;
    explicit Opener(std::shared_ptr<SignalBus> bus) : _bus(std::move(bus)) {}
    // The request is fired during initialisation itself. It can open a window only if the windows
    // controller has subscribed by then, which makes this class a probe for the initialisation
    // order.
    void Initialize() override { SignalExtensions::OpenWindow(*_bus, "F1", EWindowLayer::Local); }

private:
    std::shared_ptr<SignalBus> _bus;
};

class OpenerInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override {
        container.BindInterfaces<Opener, IInitializable>();
    }
};

TEST(VelvixInstaller, TheWindowsControllerListensBeforeAnyOtherInitialisableRuns) {
    // F1 on the stack means the request was heard. Had Opener been initialised first, the signal
    // would have found no listener and the stack would be empty.
    SceneUi ui(std::make_shared<OpenerInstaller>());
    const auto& stack = ui.GetContainer().Resolve<IWindowsController>()->Windows();
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack[0]->Name(), "F1");
}

TEST(VelvixInstaller, BindsTheControllerAsItselfAndItsInterfacesAndTheWindowStateAsItselfOnly) {
    SceneUi ui;
    Container& container = ui.GetContainer();
    EXPECT_EQ(container.Resolve<IWindowsController>().get(),
              static_cast<IWindowsController*>(container.Resolve<WindowsController>().get()));
    EXPECT_NE(container.TryResolve<WindowState>(), nullptr);
    // This installer leaves the window state's interface unbound, so code that resolves
    // IWindowState depends on the other way of binding, tested further down.
    EXPECT_EQ(container.TryResolve<IWindowState>(), nullptr);
}

class WindowsControllerInstaller final : public IInstaller {
public:
    void InstallBindings(Container& container) override {
        UiBindExtensions::BindUiSignals(container, EWindowLayer::Local);
        UiBindExtensions::BindWindowsController<WindowsController>(container, EWindowLayer::Local);
    }
};

TEST(BindWindowsController, ServesTheLayerWithAWindowStateSeenAsBoth) {
    RegisterTestTypes();
    Scene scene{"BindWindowsControllerTest"};
    PrefabLibrary library{SIXAGES_TEST_ASSETS};
    // The context is declared after the scene and the library, so it is destroyed before the
    // objects its installers refer to.
    Context context{"[BIND TEST]"};
    context.AddInstaller(
        std::make_shared<SceneWindowsInstaller>(scene.CreateObject("Canvas").GetTransform(), library));
    context.AddInstaller(std::make_shared<WindowsControllerInstaller>());
    context.Start();
    Container& container = context.GetContainer();

    SignalExtensions::OpenWindow(container.GetSignalBus(), "F1", EWindowLayer::Local);
    EXPECT_EQ(container.Resolve<IWindowsController>()->Windows().size(), 1u);
    EXPECT_EQ(container.Resolve<IWindowState>()->CurrentWindowName(), "F1");
    // Both lookups must give one instance. With two, the controller could update one while readers
    // of the other kept seeing an old window name.
    EXPECT_EQ(container.Resolve<IWindowState>().get(), container.Resolve<WindowState>().get());
    EXPECT_EQ(container.TryResolve<WindowsController>(), nullptr) << "bound to its interfaces only";
}

// Two started contexts, with project as the parent of game. The parent is started first, and
// because it is declared first it also outlives the child that points to it.
class ProjectLayer : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        project.AddInstaller(std::make_shared<ProjectWindowsInstaller>(
            scene.CreateObject("ProjectCanvas").GetTransform(), library));
        project.AddInstaller(std::make_shared<VelvixInstaller>(EWindowLayer::Project));
        project.Start();
        game.AddInstaller(
            std::make_shared<SceneWindowsInstaller>(scene.CreateObject("Canvas").GetTransform(), library));
        game.AddInstaller(std::make_shared<VelvixInstaller>(EWindowLayer::Local));
        game.Start();
    }
    std::vector<std::string> Stack(Context& context) {
        std::vector<std::string> names;
        for (const auto& window : context.GetContainer().Resolve<IWindowsController>()->Windows()) {
            names.push_back(window->Name());
        }
        return names;
    }
    // Every request in these tests goes out on the game's bus, including those for the Project
    // layer, so reaching the project's windows means crossing from the child context to its
    // parent.
    SignalBus& SceneBus() { return game.GetContainer().GetSignalBus(); }

    Scene scene{"ProjectLayerTest"};
    PrefabLibrary library{SIXAGES_TEST_ASSETS};
    Context project{"[PROJECT]"};
    Context game{"[GAME CONTEXT]", &project};
};

TEST_F(ProjectLayer, RequestsFromASceneReachTheProjectsWindowsOnly) {
    // The journal also listens on the game's bus, so its entries show that the project's window
    // signals can be heard from the scene side.
    SignalJournal projectJournal(SceneBus(), EWindowLayer::Project);
    SignalExtensions::OpenWindow(SceneBus(), "F1", EWindowLayer::Local);
    SignalExtensions::OpenWindow(SceneBus(), "Black", EWindowLayer::Project);
    EXPECT_EQ(Stack(project), std::vector<std::string>{"Black"});
    EXPECT_EQ(StateOf(*project.GetContainer().Resolve<Black>()), "focused");

    // The layer argument decides which stack is popped. Black closes on Project, while F1 on Local
    // stays open and focused, although both requests used the same bus.
    SignalExtensions::BackWindow(SceneBus(), EWindowLayer::Project);
    EXPECT_TRUE(Stack(project).empty());
    EXPECT_EQ(StateOf(*project.GetContainer().Resolve<Black>()), "hidden");
    EXPECT_EQ(Stack(game), std::vector<std::string>{"F1"});
    EXPECT_EQ(StateOf(*game.GetContainer().Resolve<F1>()), "focused");
    EXPECT_EQ(projectJournal.Take(),
              (std::vector<std::string>{"active Black", "focus Black", "close Black"}));
}

TEST_F(ProjectLayer, EachLayerKeepsItsOwnCurrentWindowName) {
    SignalExtensions::OpenWindow(SceneBus(), "F1", EWindowLayer::Local);
    SignalExtensions::OpenWindow(SceneBus(), "Black", EWindowLayer::Project);
    EXPECT_EQ(game.GetContainer().Resolve<WindowState>()->CurrentWindowName(), "F1");
    EXPECT_EQ(project.GetContainer().Resolve<WindowState>()->CurrentWindowName(), "Black");
}

}  // namespace
}  // namespace sixages::game::test
