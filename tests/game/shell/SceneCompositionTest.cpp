// What the installers make of each scene: the canvases' cameras (the game camera above all), the audio
// listener of the menu, the views all hidden until a window opens and the focus overlay at the scene root.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/TypeName.h"
#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "engine/di/Installer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/screens/ECameraType.h"
#include "game/screens/popups/FocusView.h"
#include "game/shell/ApplicationProgram.h"
#include "game/ui_framework/IUiView.h"
#include "game/ui_framework/VelvixInstaller.h"

#include "GameSceneFixture.h"

namespace sixages::game {
namespace {

// Notes, before any other initialise step of its context, which views of the container are active.
class ViewProbe final : public IInitializable {
public:
    // Lower orders run earlier, so at -5000 the probe looks before any step that could open a
    // window, which would make its view active and spoil the reading.
    static constexpr int kExecutionOrder = -5000;
    using Dependencies = di::Deps<di::All<IUiView>>;
    explicit ViewProbe(std::vector<std::shared_ptr<IUiView>> views) : _views(std::move(views)) {}
    void Initialize() override {
        for (const auto& view : _views) {
            // The cast is to a reference, so a bound view that is not a Component throws
            // std::bad_cast instead of being skipped.
            const auto& component = dynamic_cast<const Component&>(*view);
            // typeid on the dereferenced view gives its concrete type, so a failed comparison
            // prints which views were active.
            if (component.GetSceneObject().ActiveSelf())
                active.push_back(TypeName(typeid(*view)));
        }
        // Tells "no view was active" from "no view was bound": with nothing injected, `active`
        // would be empty as well.
        seen = _views.size();
    }
    std::vector<std::string> active;
    std::size_t seen = 0;

private:
    std::vector<std::shared_ptr<IUiView>> _views;
};

// Every scene context's installers end with "VelvixInstaller"; in its place this one adds the probe after it.
class VelvixInstallerWithProbe final : public IInstaller {
public:
    void InstallBindings(Container& container) override {
        // The regular bindings go in first, so the scene is composed as usual and the probe is
        // only an addition.
        VelvixInstaller(EWindowLayer::Local).InstallBindings(container);
        container.BindExecutionOrder<ViewProbe>(ViewProbe::kExecutionOrder);
        container.Bind<ViewProbe>().AsSingle();
    }
};

// The suite swaps one installer by name, so each scene loaded afterwards carries a ViewProbe. The
// tests load a scene through Load and inspect the objects its container resolves.
class SceneComposition : public GameSceneFixture {
protected:
    SceneComposition() : GameSceneFixture(11) {}
    static void SetUpTestSuite() {
        GameSceneFixture::SetUpTestSuite();
        ApplicationProgram::RegisterTypes();
        // Must follow the registrations above, so that this is the last one made under the name.
        InstallerRegistry::Register("VelvixInstaller",
                                    [] { return std::make_shared<VelvixInstallerWithProbe>(); });
    }
    // The registry outlives the suite, so the game's own registrations are put back for suites
    // that run later in the same process.
    static void TearDownTestSuite() { RegisterGameTypes(); }

    // Loads `scene` in place of the loaded ones and runs its context object `context` unless it has run by
    // itself; returns the context's container.
    Container& Load(const std::string& scene, const std::string& context) {
        // The load advances only as frames run, hence the loop; the contexts are searched once it
        // is done.
        const auto load = SceneManager::Main().LoadSceneAsync(scene, LoadSceneMode::Single);
        while (!load->IsDone()) loop.RunFrame(kFrame);
        for (SceneContext* found : SceneContext::FindAll()) {
            if (found->GetSceneObject().Name() == context) {
                // Called whether or not the context has started by itself, so it relies on a
                // repeated Run doing nothing.
                found->Run();
                // The reference belongs to the loaded scene's context: use it only until the next
                // Load, which replaces that scene.
                return found->GetContext().GetContainer();
            }
        }
        ADD_FAILURE() << scene << " has no " << context;
        // ADD_FAILURE only records the failure and carries on; the throw ends the test, as there
        // is no container to return.
        throw std::runtime_error("no context");
    }

    static constexpr float kFrame = 1.0f / 60.0f;
};

TEST_F(SceneComposition, EverySceneViewIsInactiveWhenItsContextStartsBeforeAnyWindowOpens) {
    const struct {
        const char* scene;
        const char* context;
        std::size_t views;
    } cases[] = {{"Game", "[GAME CONTEXT]", 11},
                 {"MainMenu", "[MENU CONTEXT]", 3},  // the question pop-up, the menu, the save file pair
                 // Last: the splash asks for the menu as it starts.
                 {"SplashScene", "[SPLASH CONTEXT]", 1}};
    for (const auto& c : cases) {
        // The probe is bound as single, so this is the instance that was initialised at the
        // context's start, with its findings, not a fresh and empty one.
        const auto probe = Load(c.scene, c.context).Resolve<ViewProbe>();
        EXPECT_EQ(probe->seen, c.views) << c.scene;
        EXPECT_EQ(probe->active, std::vector<std::string>{}) << c.scene;
    }
}

TEST_F(SceneComposition, TheGameCameraIsBoundOnlyUnderItsIdDetachedAtHeightFifteenLookingDown) {
    Container& game = Load("Game", "[GAME CONTEXT]");
    const auto camera = game.Resolve<Camera>(ECameraType::GameCamera);
    EXPECT_EQ(game.TryResolve<Camera>(), nullptr) << "not without the identifier";
    EXPECT_EQ(game.TryResolve<Camera>(ECameraType::ProjectCamera), nullptr);
    const Transform& transform = camera->GetTransform();
    // With no parent, the position and direction checked below owe nothing to the canvas's own
    // transform.
    EXPECT_EQ(transform.Parent(), nullptr) << "detached from the canvas";
    EXPECT_EQ(&camera->GetSceneObject().GetScene(), SceneManager::Main().GetSceneByName("Game"));
    EXPECT_NEAR((transform.Position() - Vector3{0, 15, 0}).Magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR((transform.Forward() - Vector3::Down()).Magnitude(), 0.0f, 1e-4f) << "straight down";
    EXPECT_EQ(camera->ClearFlags(), CameraClearFlags::DepthOnly);
    EXPECT_EQ(camera->CullingMask(), 0u) << "draws nothing of the world: the player's view is the game's own";
    // Compares addresses: the controller must hold the very camera bound under the identifier, not
    // an equal one.
    EXPECT_EQ(game.Resolve<FocusViewController>()->GameCamera(), camera.get());
    EXPECT_NE(game.Resolve<Canvas>(), nullptr) << "the canvas is bound too";
}

TEST_F(SceneComposition, TheFocusViewStandsAtTheSceneRootNotUnderTheCanvas) {
    Container& game = Load("Game", "[GAME CONTEXT]");
    const SceneObject& focus = game.Resolve<FocusView>()->GetSceneObject();
    EXPECT_EQ(focus.GetTransform().Parent(), nullptr);
    EXPECT_EQ(&focus.GetScene(), SceneManager::Main().GetSceneByName("Game"));
    EXPECT_NE(game.Resolve<Canvas>()->GetSceneObject().Find("StartPopUp"), nullptr)
        << "the other views are under the canvas";
}

TEST_F(SceneComposition, TheProjectCameraDrawsLastAndTheMenuCanvasListens) {
    const Camera* project = nullptr;
    // The project canvas lives in the persistent scene, outside the scenes Load swaps, so it is
    // looked up by name among the roots; `project` stays null if none matches.
    for (int i = 0; i < Scene::Persistent().RootCount(); ++i) {
        if (Scene::Persistent().GetRoot(i).Name() == "ProjectCanvas")
            project = Scene::Persistent().GetRoot(i).GetComponentInChildren<Camera>(true);
    }
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->Depth(), 10.0f);
    EXPECT_EQ(project->ClearFlags(), CameraClearFlags::DepthOnly);

    Container& menu = Load("MainMenu", "[MENU CONTEXT]");
    const SceneObject& canvas = menu.Resolve<Canvas>()->GetSceneObject();
    EXPECT_NE(canvas.GetComponent<AudioListener>(), nullptr);
    const Camera* camera = canvas.GetComponentInChildren<Camera>(true);
    ASSERT_NE(camera, nullptr);
    // Cameras draw in ascending depth, so the menu's 0 comes before the project camera's 10, which
    // therefore lands on top.
    EXPECT_EQ(camera->Depth(), 0.0f);
    EXPECT_EQ(camera->CullingMask(), 0u);
}

}  // namespace
}  // namespace sixages::game
