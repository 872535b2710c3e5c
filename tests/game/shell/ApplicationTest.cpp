// The application as a player starts it, headless through the real scenes: the splash, the fade, the
// loading scene, the menu; driven by pointer and keyboard events through the frame's input phase.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <map>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/EngineHandlers.h"
#include "engine/app/EngineSetup.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/IInputSource.h"
#include "engine/app/InputRecording.h"
#include "engine/app/InputSystem.h"
#include "engine/app/SdlInput.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/di/Context.h"
#include "engine/ecs/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/persistence/BackgroundCompletions.h"
#include "game/screens/ScreenRect.h"
#include "game/screens/hud/PauseButton.h"
#include "engine/app/UserFiles.h"
#include "game/persistence/SaveFileTransfer.h"
#include "game/screens/menus/MainMenu.h"
#include "game/screens/menus/SaveFiles.h"
#include "game/shell/ResourceSubstitute.h"
#include "game/screens/menus/Switcher.h"
#include "game/screens/popups/ConsentPopUp.h"
#include "game/screens/popups/InGameMenu.h"
#include "game/screens/popups/StartPopUp.h"
#include "game/shell/ApplicationProgram.h"
#include "game/shell/AutoPlayReport.h"
#include "game/shell/AutoPlayer.h"
#include "game/simulation/ILinkable.h"
#include "game/simulation/components/GameStateComponents.h"
#include "game/simulation/components/KindComponents.h"
#include "game/simulation/components/LinkComponents.h"
#include "game/simulation/components/TileComponents.h"
#include "game/simulation/components/UIdComponent.h"
#include "game/simulation/save/GameState.h"
#include "game/support/audio/IKvAudio.h"
#include "game/support/utils/Analytics.h"
#include "game/ui_framework/CustomButton.h"
#include "game/ui_framework/WindowState.h"
#include "game/world/config/GameConfig.h"
#include "game/world/views/PlayerView.h"

#include "PersistenceTestSupport.h"
#include "engine/app/SdlEvents.h"

namespace sixages::game {
namespace {

// The fixed step of a simulated frame. Frame counts in the tests convert by it: 60 frames are one
// second of game time, whatever the machine's speed.
constexpr float kFrame = 1.0f / 60.0f;
// SetUp hands this to the program through the environment, and the splash test then searches the
// captured log for it.
constexpr const char* kKey = "0123456789abcdef0123456789ABCDEF";

// Hands out the autoplayer's events while `autoplay` is set, and the queued ones always.
class SwitchedInput final : public IInputSource {
public:
    // The autoplayer's events come before the queued ones of the same frame. The queue is emptied
    // afterwards, so a queued event is delivered once.
    void Poll(std::vector<InputEvent>& events) override {
        if (autoplay && player)
            player->Poll(events);
        events.insert(events.end(), queue.begin(), queue.end());
        queue.clear();
    }
    // Clearing this stops the autoplayer at once, even in the middle of a press; whoever clears it
    // has to send the release.
    bool autoplay = false;
    std::unique_ptr<AutoPlayer> player;
    std::vector<InputEvent> queue;
};

// Runs the real program on a frame loop that the test steps by hand. Events put into the source's
// queue pass through the input system to the UI in the next frame, and the tests read the results
// from the running contexts, the World and the files in the data directory.
class Application_ : public DataDirectory {
protected:
    static void SetUpTestSuite() { InitializeEngine(SIXAGES_ASSETS_DIR); }
    void SetUp() override {
        DataDirectory::SetUp();
        setenv(Analytics::kKeyVariable, kKey, 1);
        // The clock, the random numbers, the event system and the quit flag belong to the process
        // and outlive a test, so they are put back to a known state before the program starts.
        Time::Reset();
        Random::InitState(3);
        EventSystem::Main().Reset();
        Application::ResetQuit();
        Audio::Use(audio);
        // The frames run their logic without drawing.
        loop.SetRenderEnabled(false);
        AddEngineHandlers(loop);
        BackgroundCompletions::AddTo(loop);
        // Polling in the loop's Input phase means that an event queued by Send is handled within
        // the very next RunFrame.
        loop.AddHandler(FramePhase::Input, [this] { input.Update(); });
    }
    void TearDown() override {
        // The program goes first, while the audio and the data directory it works with are still
        // there.
        program.reset();
        Audio::Shutdown();
        unsetenv(Analytics::kKeyVariable);
        Application::ResetQuit();
        DataDirectory::TearDown();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame(kFrame);
    }
    // One event per frame: the event is queued and a single frame delivers it.
    void Send(InputEvent event) {
        source->queue.push_back(event);
        Frames(1);
    }
    // The press and the release fall into two successive frames, so a tap advances the game by two
    // frames.
    void Tap(Vector2 at) {
        Send({InputEventKind::PointerDown, 0, at, {}, 0, MoveDirection::None});
        Send({InputEventKind::PointerUp, 0, at, {}, 0, MoveDirection::None});
    }
    // Builds a UI event directly, without SDL, with every field but the kind and the direction
    // left neutral.
    static InputEvent Key(InputEventKind kind, MoveDirection direction = MoveDirection::None) {
        return {kind, 0, {}, {}, 0, direction};
    }
    // The running context called `name`; null until it runs.
    static Context* Running(const char* name) { return ProjectContext::Get().FindChild(name); }
    // Starts the program and runs frames until the menu has opened.
    Container& StartAtTheMenu() {
        program = std::make_unique<ApplicationProgram>(SIXAGES_ASSETS_DIR);
        // At most 600 frames, ten seconds of game time, so a start that hangs fails instead of
        // running on for ever.
        for (int i = 0; i < 600 && Running("[MENU CONTEXT]") == nullptr; ++i) Frames(1);
        EXPECT_NE(Running("[MENU CONTEXT]"), nullptr);
        // 15 frames and 60 for the fade make 75, so 90 leave a small margin before the first tap.
        Frames(90);  // 15 frames, then the 1 s fade from black
        return Running("[MENU CONTEXT]")->GetContainer();
    }
    // Gives "none" when nothing is selected, so that tests can compare names without a null check.
    static std::string Selected() {
        SceneObject* selected = EventSystem::Main().CurrentSelectedGameObject();
        return selected != nullptr ? selected->Name() : "none";
    }
    // Returns an empty string when the file does not exist.
    std::string EventsFile() const {
        std::ifstream in(Dir() / Analytics::kEventsFile);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Frames until `done` holds; false when it does not within `limit` frames.
    template <class F>
    bool FramesUntil(F done, int limit = 3000) {
        // The condition is tested before each frame and once more for the result, so one that
        // already holds runs no frame. It is called repeatedly and must not change anything.
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }
    // Looked up afresh on every call, because the World belongs to the game scene's context and a
    // new scene brings a new one. The game context must be running.
    static World& GameWorld() { return *Running("[GAME CONTEXT]")->GetContainer().Resolve<World>(); }
    // Reads the timer that also carries an id, which passes over timers without one. Such an
    // entity must exist.
    static Timer Clock() {
        return GameWorld()
            .GetFilter<Inc<TimerComponent, UIdComponent>>()
            .GetEntity(0)
            .Get<TimerComponent>()
            .Value;
    }
    // The view of the first linked entity of `Kind` in the game scene.
    template <class Kind>
    static ILinkable& LinkedView() {
        return *GameWorld()
                    .GetFilter<Inc<Kind, LinkComponent>>()
                    .GetEntity(0)
                    .template Get<LinkComponent>()
                    .View;
    }
    static Transform& PlayerTransform() { return LinkedView<PlayerComponent>().GetTransform(); }
    static Transform& CameraTransform() { return LinkedView<CameraComponent>().GetTransform(); }
    // The cells of the laid-out tiles, and the one whose tile lies nearest to `position`.
    static std::vector<TileCoordinateComponent> LaidOutTiles(Vector3 position,
                                                             TileCoordinateComponent& nearest) {
        std::vector<TileCoordinateComponent> cells;
        // Starts at infinity so that the first laid-out tile is taken. With no such tile,
        // `nearest` keeps the value the caller gave it.
        float best = std::numeric_limits<float>::infinity();
        for (Entity tile :
             GameWorld().GetFilter<Inc<TileComponent, TileCoordinateComponent, LinkComponent>>().Each()) {
            const TileCoordinateComponent cell = tile.Get<TileCoordinateComponent>();
            // Tiles waiting in the pool carry this marker instead of a real cell and would
            // otherwise be counted as ground.
            if (cell == kPooledCoordinate)
                continue;
            cells.push_back(cell);
            Vector3 offset = tile.Get<LinkComponent>().View->GetTransform().Position() - position;
            // Height is dropped, so the distance is measured along the ground.
            offset.y = 0.0f;
            if (offset.SqrMagnitude() < best) {
                best = offset.SqrMagnitude();
                nearest = cell;
            }
        }
        return cells;
    }
    // Asks for a player that is linked to a view, so once this holds PlayerTransform can be
    // called.
    static bool HasPlayer() {
        return Running("[GAME CONTEXT]") != nullptr &&
               !GameWorld().GetFilter<Inc<PlayerComponent, LinkComponent>>().IsEmpty();
    }
    static bool Plays() {
        if (Running("[GAME CONTEXT]") == nullptr)
            return false;
        Filter& stages = GameWorld().GetFilter<Inc<GameStageComponent>>();
        // The context can be running before a stage entity exists, so the empty filter is checked
        // before its first entity is read.
        return !stages.IsEmpty() && stages.GetEntity(0).Get<GameStageComponent>().Value == EGameStage::Play;
    }
    template <class T>
    static std::shared_ptr<T> InGame() {
        return Running("[GAME CONTEXT]")->GetContainer().Resolve<T>();
    }
    static std::string LocalWindow(const char* context) {
        return Running(context)->GetContainer().Resolve<WindowState>()->CurrentWindowName();
    }
    // The window name alone does not decide: with no window open on the Project layer the screen
    // counts as clear even if the name still reads "BlackScreen".
    static bool ProjectScreenClear() {
        return ProjectContext::Get().GetContainer().Resolve<WindowState>()->CurrentWindowName() !=
                   "BlackScreen" ||
               ProjectContext::Get().GetContainer().Resolve<IWindowsController>()->Windows().empty();
    }
    // Hands out the service's own record, which goes on changing with the game. Tests that compare
    // it later take a copy first.
    static std::shared_ptr<CommonPlayerData> Progress() {
        return ProjectContext::Get()
            .GetContainer()
            .Resolve<ICommonPlayerDataService<CommonPlayerData>>()
            ->GetData();
    }

    // The text a switcher shows.
    static std::string Shown(const Switcher& switcher) {
        // Reads the text of the row's "Value" child, so the tests see what the player sees and not
        // the setting behind it.
        return switcher.GetSceneObject().Find("Value")->GetComponent<sixages::Text>()->GetText();
    }
    std::filesystem::path PrefsFile() const { return Dir() / "playerPrefs"; }
    // Counts over everything the device has recorded in this test, so a later check compares with
    // an earlier count.
    int Clicks() const {
        return static_cast<int>(
            std::count_if(audio->Log().begin(), audio->Log().end(),
                          [](const auto& played) { return played.clip == "Sound/Ui/click"; }));
    }

    // From the menu, a new game that the autoplayer plays up to its first pickup, then lets go of; false
    // when no pickup comes.
    bool PlayToTheFirstPickup(Container& menu) {
        // The autoplayer is given the running program, so the menu must have been started before
        // this call. What it does is tallied in `autoplayed`.
        source->player = std::make_unique<AutoPlayer>(nullptr, *program, autoplayed);
        source->autoplay = true;
        Tap(ScreenRectOf(menu.Resolve<MainMenuView>()->NewGame()).Center());
        // Up to 20000 frames, about five and a half minutes of game time, because the walk to a
        // resource depends on the level.
        const bool picked = FramesUntil([&] { return autoplayed.resourcesCollected > 0; }, 20000);
        source->autoplay = false;
        // The autoplayer may have been holding the pointer down when it was switched off; this
        // release ends the walk it was steering.
        Send({InputEventKind::PointerUp, 0, {1, 1}, {}, 0, MoveDirection::None});
        return picked;
    }

    std::shared_ptr<RecordingAudioDevice> audio = std::make_shared<RecordingAudioDevice>();
    AutoPlayReport autoplayed;
    FrameLoop loop;
    // Owned by `input`, whose initializer wraps it in a unique_ptr. This plain pointer is kept to
    // fill the queue, and it has to be declared first because that initializer reads it.
    SwitchedInput* source = new SwitchedInput;
    InputSystem input{std::unique_ptr<IInputSource>(source)};
    // Declared after `input`, so the subscription is dropped before the system it belongs to.
    const DisposablePtr ui = input.AddSink([](const InputEvent& e) { EventSystem::Main().Process(e); });
    // Empty until StartAtTheMenu or a test creates it. Resetting it ends the program, and creating
    // it again over the same directory plays a restart.
    std::unique_ptr<ApplicationProgram> program;
};

// Follows one saved game through the whole round: a pickup, the in-game menu, the save, the menu
// scene, and Continue. Values noted at the save are compared with the world that is built again.
TEST_F(Application_, PlaySaveLeaveAndContinueRestoresTheSavedWorldWithTheCountsKept) {
    ASSERT_TRUE(PlayToTheFirstPickup(StartAtTheMenu())) << "the first pickup";
    Frames(2);

    Tap(ScreenRectOf(InGame<PauseButtonView>()->Button()).Center());
    EXPECT_EQ(LocalWindow("[GAME CONTEXT]"), "InGameMenu");
    // A copy, since the record itself would change along with whatever is checked against it.
    const CommonPlayerData atPause = *Progress();
    Tap(ScreenRectOf(InGame<InGameMenuView>()->SaveGame()).Center());
    // Read after the tap on Save; the world stands still behind the menu, so this is still the
    // saved moment.
    const Timer savedClock = Clock();
    const Vector3 savedAt = PlayerTransform().Position();
    EXPECT_EQ(LocalWindow("[GAME CONTEXT]"), "InGameMenu") << "saving leaves the menu open";
    // The store writes on a thread of the lowest priority: on a busy machine it wants time, not frames.
    ASSERT_TRUE(FramesUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return FileExists(Dir() / "gameState");
    }));
    const std::optional<PlayerPlace> saved =
        ProjectContext::Get().GetContainer().Resolve<IGameStateService<GameState>>()->GetData()->Player;
    ASSERT_TRUE(saved) << "the save keeps the player's place";
    EXPECT_LT((saved->Position - savedAt).Magnitude(), 1e-4f);
    // Without this distance the test could pass with nothing restored, because a player placed at
    // the origin would already be close to the saved place.
    EXPECT_GT(Vector3(savedAt.x, 0, savedAt.z).Magnitude(), 1.0f) << "the walk to the pickup left the origin";
    Tap(ScreenRectOf(InGame<InGameMenuView>()->GoMenu()).Center());
    // The menu's context can be running while the fade still covers the screen, so both are
    // awaited before the next tap.
    ASSERT_TRUE(FramesUntil([] { return Running("[MENU CONTEXT]") != nullptr && ProjectScreenClear(); }));
    EXPECT_EQ(Time::TimeScale(), 1.0f) << "leaving the paused game gives the time back";
    Frames(5);
    // The world stands behind the in-game menu, so the counts are those of the moment it opened.
    const CommonPlayerData counts = *Progress();
    EXPECT_EQ(counts, atPause);
    EXPECT_GT(counts.ResourceAmount, 0);

    Container& again = Running("[MENU CONTEXT]")->GetContainer();
    ASSERT_TRUE(again.Resolve<MainMenuView>()->Continue().IsInteractable())
        << "there is something to continue";
    Tap(ScreenRectOf(again.Resolve<MainMenuView>()->Continue()).Center());
    // Stops on the first frame in which the player has a view. The checks that follow are about
    // that frame, so no further frames may be run before them.
    ASSERT_TRUE(FramesUntil([] { return HasPlayer(); }));
    EXPECT_EQ(Clock().ToInt(), savedClock.ToInt())
        << "the saved world is restored: its clock goes on from the save";
    EXPECT_EQ(*Progress(), counts) << "level and counts kept";
    EXPECT_EQ(LocalWindow("[GAME CONTEXT]"), "StartPopUp");

    EXPECT_LT((PlayerTransform().Position() - saved->Position).Magnitude(), 1e-3f)
        << "the player stands where it was saved from the frame its view appears";
    const auto& player = dynamic_cast<const PlayerView&>(LinkedView<PlayerComponent>());
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(Quaternion::Dot(player.MeshTransform().Rotation(), saved->Facing)), 1.0f, 1e-4f)
        << "facing the way it faced";
    TileCoordinateComponent under{};
    // Also fills `under` with the cell nearest to the player.
    std::vector<TileCoordinateComponent> laid = LaidOutTiles(PlayerTransform().Position(), under);
    EXPECT_EQ(under, saved->Tile) << "it stands on the tile it was saved on";
    std::vector<TileCoordinateComponent> block;
    // Builds the nine cells around the saved one. For tile (2, 5) they run (1, 4), (1, 5), (1, 6),
    // (2, 4) and on to (3, 6), which is already the order of `byCell`, so only the laid-out cells
    // need sorting.
    for (int x = -1; x <= 1; ++x)
        for (int z = -1; z <= 1; ++z) block.push_back({saved->Tile.X + x, saved->Tile.Z + z});
    const auto byCell = [](TileCoordinateComponent a, TileCoordinateComponent b) {
        return std::pair(a.X, a.Z) < std::pair(b.X, b.Z);
    };
    std::ranges::sort(laid, byCell);
    EXPECT_EQ(laid, block) << "the tiles around it are laid out on the first frame";
    const PlayerConfig& look = InGame<IGameConfig>()->GetPlayerConfig();
    EXPECT_EQ(CameraTransform().Parent(), &PlayerTransform()) << "the camera follows the restored player";
    // The camera belongs at the player's saved place plus the configured offset; one still placed
    // for a start at the origin would miss by the length of the walk.
    EXPECT_LT((CameraTransform().Position() - (saved->Position + look.cameraStartPosition)).Magnitude(),
              1e-3f);

    Tap(ScreenRectOf(InGame<StartPopUpView>()->OkButton()).Center());
    // Two seconds of game time, after which the player and the camera have to be where they were
    // before the intro.
    Frames(120);  // the camera's intro
    EXPECT_LT((PlayerTransform().Position() - saved->Position).Magnitude(), 1e-3f)
        << "the intro leaves it there";
    EXPECT_LT((CameraTransform().Position() - (saved->Position + look.cameraStartPosition)).Magnitude(),
              1e-3f)
        << "and ends above it";
}

// A platform with user file transfers, as the browser is: exports are kept, an import waits for the test.
class FakeUserFiles final : public IUserFiles {
public:
    bool Available() const override { return true; }
    // Kept under its name, so a second export of the same name replaces the first.
    void Export(const std::string& name, const std::string& bytes) override { exported[name] = bytes; }
    // Holds the callback back instead of answering. The test plays the player's choice by calling
    // `picked` with the bytes of a file.
    void Import(std::size_t, Received done) override { picked = std::move(done); }

    std::map<std::string, std::string> exported;
    Received picked;
};

TEST_F(Application_, ExportThenImportOnAFreshProfileRestoresProgressAndTheSavedWorld) {
    const auto files = std::make_shared<FakeUserFiles>();
    // Registered before the program starts, so that the menu is built with the fake. The
    // registration is not tied to the fixture and is taken away again at the end.
    ResourceSubstitute::AddSubstitute<IUserFiles>(files);
    // Two saved entities, the camera and a clock of 1 hour, 2 minutes and 3 seconds; both are
    // looked for again after the import.
    const std::string world =
        R"({"SaveState":[{"Prefab":"MainCamera","Uid":{}},{"Timer":{"Minutes":2,"Seconds":3,"Hours":1},"Uid":{"_value":1}}]})";
    Put(Dir() / "gameState", world);
    Put(Dir().string() + "commonPlayerData",
        R"({"CurrentLevel":3,"ResourceAmount":2,"KillsAmount":4,"HasCactus":false,"FirstStart":false,"Tasks":[]})");
    Container& menu = StartAtTheMenu();
    const auto saveFiles = menu.Resolve<SaveFilesView>();
    ASSERT_TRUE(saveFiles->IsShow()) << "the pair is offered where the platform has files";
    Tap(ScreenRectOf(saveFiles->Export()).Center());
    ASSERT_EQ(files->exported.count(SaveFileTransfer::kFileName), 1u);
    // Held in memory by the test, so it survives the removal of the whole data directory.
    const std::string file = files->exported[SaveFileTransfer::kFileName];

    // The program is ended before its files are deleted, so that it cannot write them again.
    program.reset();
    std::filesystem::remove_all(Dir());
    // This path is the directory's name with the file's name appended, not joined by a separator,
    // so it gets a removal of its own.
    std::filesystem::remove(Dir().string() + "commonPlayerData");
    Container& fresh = StartAtTheMenu();
    EXPECT_FALSE(fresh.Resolve<MainMenuView>()->Continue().IsInteractable()) << "a fresh profile";
    Tap(ScreenRectOf(fresh.Resolve<SaveFilesView>()->Import()).Center());
    ASSERT_TRUE(files->picked);
    // Names a format and a version but carries no progress and no world, and so has to be refused.
    files->picked("{\"format\":\"Six Ages save\",\"version\":1}", "");
    Frames(2);
    // A result of 0 means that the status begins with the refusal text; more words may follow it.
    EXPECT_EQ(fresh.Resolve<SaveFilesView>()->Status().GetText().rfind(SaveFilesViewController::kRefused, 0), 0u);
    EXPECT_EQ(Progress()->CurrentLevel, 0) << "a refused file changes nothing";

    Tap(ScreenRectOf(fresh.Resolve<SaveFilesView>()->Import()).Center());
    files->picked(file, "");
    // The old menu has to be seen going first. Otherwise the next wait would be satisfied by the
    // menu that is still open.
    ASSERT_TRUE(FramesUntil([] { return Running("[MENU CONTEXT]") == nullptr; })) << "the menu reloads";
    ASSERT_TRUE(FramesUntil([] { return Running("[MENU CONTEXT]") != nullptr && ProjectScreenClear(); }));
    Frames(5);
    EXPECT_TRUE(Running("[MENU CONTEXT]")->GetContainer().Resolve<MainMenuView>()->Continue().IsInteractable());
    // In order: level 3, 2 resources, 4 knock-outs, no cactus, not the first start, no tasks, as
    // in the record written at the top.
    EXPECT_EQ(*Progress(), (CommonPlayerData{3, 2, 4, false, false, {}}));
    // The world is written in the background, so the file may appear some frames after the menu
    // has returned.
    ASSERT_TRUE(FramesUntil([&] { return FileExists(Dir() / "gameState"); })) << "the world is stored";
    const auto restored = ProjectContext::Get().GetContainer().Resolve<IGameStateService<GameState>>()->GetData();
    ASSERT_FALSE(restored->IsNewGame());
    EXPECT_EQ(restored->SaveState->size(), 2u);
    // The arguments are minutes, seconds and hours, the same order as in the JSON above.
    EXPECT_EQ(restored->SaveState->at(1).Timer->ToInt(), Timer(2, 3, 1).ToInt());
    ResourceSubstitute::RemoveSubstitute<IUserFiles>();
}

TEST_F(Application_, TheSaveFilePairIsNotOfferedWhereThePlatformHasNoFiles) {
    Container& menu = StartAtTheMenu();
    EXPECT_FALSE(menu.Resolve<SaveFilesView>()->IsShow());
}

// Where every linked view of the game scene stands and how it is turned, in Filter order.
std::vector<std::pair<Vector3, Quaternion>> Poses(World& world) {
    std::vector<std::pair<Vector3, Quaternion>> poses;
    for (Entity linked : world.GetFilter<Inc<LinkComponent>>().Each()) {
        // An entity whose view is null is passed over. Should a view appear or go between two
        // calls, the lists differ in length and compare as unequal.
        if (const ILinkable* view = linked.Get<LinkComponent>().View.Get()) {
            poses.emplace_back(view->GetTransform().Position(), view->GetTransform().Rotation());
        }
    }
    return poses;
}

TEST_F(Application_, TheInGameMenuStandsTheWorldStillUntilPlayContinues) {
    ASSERT_TRUE(PlayToTheFirstPickup(StartAtTheMenu())) << "the first pickup";

    Send(Key(InputEventKind::Cancel));
    ASSERT_EQ(LocalWindow("[GAME CONTEXT]"), "InGameMenu");
    // Taken once the menu is open, so the comparison covers just the time spent behind it.
    const auto poses = Poses(GameWorld());
    const float clock = Clock().ToFloat();
    const CommonPlayerData counts = *Progress();
    // Ten seconds of game time, in which walking enemies or a running clock would show clearly.
    Frames(600);
    EXPECT_EQ(Time::DeltaTime(), 0.0f) << "the systems see no time pass";
    // Compared without a tolerance: a world that stands still gives exactly the same numbers.
    EXPECT_TRUE(Poses(GameWorld()) == poses) << "nothing moves or turns behind the menu";
    EXPECT_EQ(Clock().ToFloat(), clock) << "the clock stands";
    EXPECT_EQ(*Progress(), counts) << "no blow or pickup counts";
    EXPECT_EQ(LocalWindow("[GAME CONTEXT]"), "InGameMenu");

    Tap(ScreenRectOf(InGame<InGameMenuView>()->Continue()).Center());
    EXPECT_NE(LocalWindow("[GAME CONTEXT]"), "InGameMenu");
    Frames(120);
    // 120 frames are two seconds; half a second is asked for, which leaves room for the resume to
    // take effect.
    EXPECT_GT(Clock().ToFloat(), clock + 0.5f) << "play goes on";
    EXPECT_FALSE(Poses(GameWorld()) == poses) << "the enemies walk on";
}

TEST_F(Application_, NewGameOverProgressAsksAndOnlyYesClearsProgressAndTheSavedWorld) {
    Put(Dir() / "gameState", "{}");  // stands in for a saved world; its content is not read here
    // Level 3 with 4 knock-outs is progress that a new game would lose, which is what makes the
    // menu ask first.
    Put(Dir().string() + "commonPlayerData",
        R"({"CurrentLevel":3,"ResourceAmount":0,"KillsAmount":4,"HasCactus":false,"FirstStart":false,"Tasks":[]})");
    Container& menu = StartAtTheMenu();
    ASSERT_EQ(Progress()->CurrentLevel, 3);
    const auto question = menu.Resolve<ConsentPopUpTarget>();
    Tap(ScreenRectOf(menu.Resolve<MainMenuView>()->NewGame()).Center());
    // Gives the pop-up time to finish appearing, after which No is selected.
    Frames(40);
    EXPECT_EQ(LocalWindow("[MENU CONTEXT]"), "ConsentPopUp");
    EXPECT_EQ(question->Title().GetText(), MainMenuViewController::kNewGameQuestion);
    EXPECT_EQ(Selected(), "No") << "No is selected once the pop-up has appeared";
    Send(Key(InputEventKind::Submit));  // No
    Frames(30);
    EXPECT_EQ(LocalWindow("[MENU CONTEXT]"), "MainMenu");
    EXPECT_EQ(Progress()->CurrentLevel, 3) << "No leaves the progress";
    EXPECT_TRUE(FileExists(Dir() / "gameState")) << "and the saved world";
    EXPECT_NE(Running("[MENU CONTEXT]"), nullptr);

    // The same question once more, this time answered with Yes by a tap, so both answers are tried
    // on one running menu.
    Tap(ScreenRectOf(menu.Resolve<MainMenuView>()->NewGame()).Center());
    Frames(40);
    Tap(ScreenRectOf(question->Yes()).Center());
    ASSERT_TRUE(FramesUntil([] { return Running("[GAME CONTEXT]") != nullptr; }));
    // A record with default values, as a first start would have it.
    EXPECT_EQ(*Progress(), CommonPlayerData{});
    EXPECT_FALSE(FileExists(Dir() / "gameState"));
}

// The whole path driven by SDL's own key or gamepad events, recorded as the program records a session.
struct DeviceRun {
    const char* what;
    std::function<SDL_Event(const char* action)> event;  // "submit", "back", "cancel", "up", "down", ...
};

SDL_Event KeyEvent(const char* action) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    const std::string a = action;
    // Escape serves both "back" and "cancel" on the keyboard. A name that is not listed falls
    // through to the down arrow.
    e.key.keysym.sym = a == "submit"                  ? SDLK_RETURN
                       : a == "back" || a == "cancel" ? SDLK_ESCAPE
                       : a == "up"                    ? SDLK_UP
                       : a == "left"                  ? SDLK_LEFT
                       : a == "right"                 ? SDLK_RIGHT
                                                      : SDLK_DOWN;
    return e;
}

SDL_Event PadEvent(const char* action) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    const std::string a = action;
    // The gamepad has two buttons where the keyboard has one: Start is "back" and B is "cancel". A
    // name that is not listed becomes down.
    e.cbutton.button = a == "submit"   ? SDL_CONTROLLER_BUTTON_A
                       : a == "back"   ? SDL_CONTROLLER_BUTTON_START
                       : a == "cancel" ? SDL_CONTROLLER_BUTTON_B
                       : a == "up"     ? SDL_CONTROLLER_BUTTON_DPAD_UP
                       : a == "left"   ? SDL_CONTROLLER_BUTTON_DPAD_LEFT
                       : a == "right"  ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT
                                       : SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    return e;
}

void PrintTo(const DeviceRun& run, std::ostream* out) {
    *out << run.what;
}

// Input from SDL's own queue, as a window gives it.
class SdlDriven : public Application_ {
protected:
    // SDL copies the event into its queue, so passing the address of the parameter is enough. A
    // result of 1 means that it was queued.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Declared before `sdlInput`, whose source is built with it.
    NullRenderDevice device;
    // A second input system beside the fixture's own. It reads SDL's queue only once a test adds
    // its Update to the loop, and both feed the same event system, so Tap keeps working next to
    // device events.
    InputSystem sdlInput{std::make_unique<SdlInput>(device)};
    const DisposablePtr sdlUi = sdlInput.AddSink([](const InputEvent& e) { EventSystem::Main().Process(e); });
};

class DeviceOnly : public SdlDriven, public ::testing::WithParamInterface<DeviceRun> {
protected:
    void Press(const char* action) {
        // Pushes the press alone, without a release, and runs two frames for the game to act on
        // it.
        Push(GetParam().event(action));
        Frames(2);
    }
};

TEST_P(DeviceOnly, GoesFromTheMenuIntoPlayThroughTheInGameMenuAndBack) {
    const std::string recording = (Dir().parent_path() / "session.jsonl").string();
    sdlInput.Record(std::make_unique<InputRecorder>(recording, 3));
    loop.AddHandler(FramePhase::Input, [this] { sdlInput.Update(); });
    // SDL's queue belongs to the process. Events left over from an earlier test would move the
    // selection and be counted in the recording.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    StartAtTheMenu();
    Press("submit");  // New game
    // Waits for the player and for the fade to end, since OK is ignored while the level is still
    // being built.
    ASSERT_TRUE(FramesUntil([] { return HasPlayer() && ProjectScreenClear(); }));
    Frames(10);
    Press("submit");  // the start pop-up's OK
    ASSERT_TRUE(Plays());
    Press("back");
    Frames(2);
    ASSERT_EQ(LocalWindow("[GAME CONTEXT]"), "InGameMenu");
    EXPECT_EQ(Selected(), "GoMenu");
    Press("up");
    EXPECT_EQ(Selected(), "SaveGame");
    Press("submit");
    // The save has to be on disk before the game is left, because Continue relies on it further
    // down.
    ASSERT_TRUE(FramesUntil([&] { return FileExists(Dir() / "gameState"); }));
    Press("down");
    Press("submit");  // Go to menu
    ASSERT_TRUE(FramesUntil([] { return Running("[MENU CONTEXT]") != nullptr && ProjectScreenClear(); }));
    Frames(5);
    EXPECT_EQ(Selected(), "NewGame");
    // Continue stands above New game and can be reached now that a saved world exists.
    Press("up");
    EXPECT_EQ(Selected(), "Continue") << "there is a saved world to continue";
    Press("submit");
    ASSERT_TRUE(FramesUntil([] { return HasPlayer(); }));
    EXPECT_EQ(LocalWindow("[GAME CONTEXT]"), "StartPopUp");

    const InputRecording session = InputRecording::Read(recording);
    int submits = 0;
    int cancels = 0;
    for (const InputFrame& frame : session.frames) {
        for (const InputEvent& event : frame.events) {
            // The comparison adds 1 when it holds and 0 otherwise.
            submits += event.kind == InputEventKind::Submit;
            cancels += event.kind == InputEventKind::Cancel;
        }
    }
    // The five are New game, OK, Save, Go to menu and Continue. The single cancel is the press
    // that opened the in-game menu.
    EXPECT_EQ(submits, 5);
    EXPECT_EQ(cancels, 1);
}

INSTANTIATE_TEST_SUITE_P(Devices, DeviceOnly,
                         ::testing::Values(DeviceRun{"keyboard", KeyEvent}, DeviceRun{"gamepad", PadEvent}),
                         [](const auto& info) { return std::string(info.param.what); });

// A question over the menu keeps the keyboard and the gamepad inside it: the arrows never reach the menu's
// switches behind it (they once turned Sound off there), back answers No, and after a tap beside its
// buttons an arrow brings the highlight back.
struct QuestionKeys {
    const char* what;
    std::function<InputEvent(const char* action)> event;  // "submit", "cancel", "left", "right", "down"
};

void PrintTo(const QuestionKeys& keys, std::ostream* out) {
    *out << keys.what;
}

InputEvent FromSdl(const SDL_Event& e) {
    NullRenderDevice device;
    SdlInput sdl(device);
    // SDL_PushEvent takes a pointer to a non-const event, so a copy is pushed.
    SDL_Event copy = e;
    SDL_PushEvent(&copy);
    std::vector<InputEvent> events;
    sdl.Poll(events);
    // One press can yield a Steer event for walking as well; the menus listen to the other kinds,
    // so the first of those is taken.
    const auto found =
        std::ranges::find_if(events, [](const InputEvent& m) { return m.kind != InputEventKind::Steer; });
    // An event that is translated into nothing usable comes back as a default InputEvent.
    return found != events.end() ? *found : InputEvent{};
}

class QuestionFocus : public Application_, public ::testing::WithParamInterface<QuestionKeys> {
protected:
    // The event was already translated from SDL, so it travels through the fixture's queue and one
    // frame delivers it.
    void Press(const char* action) { Send(GetParam().event(action)); }
};

TEST_P(QuestionFocus, StaysInsideTheQuestionAndBackAnswersNo) {
    // FromSdl takes the first fitting event in SDL's queue, so a leftover would be mistaken for
    // the key pressed here.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // Progress to lose, so that New game opens the question.
    Put(Dir().string() + "commonPlayerData",
        R"({"CurrentLevel":3,"ResourceAmount":0,"KillsAmount":4,"HasCactus":false,"FirstStart":false,"Tasks":[]})");
    Container& menu = StartAtTheMenu();
    const auto question = menu.Resolve<ConsentPopUpTarget>();
    ASSERT_EQ(Selected(), "NewGame");
    // The fallback of -1 marks a value that was never stored; the same read is repeated after the
    // arrow keys.
    const int sound = PreferenceStore(PrefsFile()).GetInt("soundfxon", -1);
    Press("submit");
    Frames(40);
    ASSERT_EQ(LocalWindow("[MENU CONTEXT]"), "ConsentPopUp");
    ASSERT_EQ(Selected(), "No");
    Press("left");
    Press("down");
    // Had the down arrow left the question for a switch row, this second left would have changed
    // the switch. Both the row's text and the stored value are checked for that.
    Press("left");
    EXPECT_TRUE(Selected() == "Yes" || Selected() == "No") << Selected() << " is outside the question";
    EXPECT_EQ(Shown(menu.Resolve<MainMenuView>()->Sound()), "On");
    EXPECT_EQ(PreferenceStore(PrefsFile()).GetInt("soundfxon", -1), sound) << "the settings are left alone";
    EXPECT_EQ(LocalWindow("[MENU CONTEXT]"), "ConsentPopUp");

    // The title is no button, so the tap clears the selection and leaves the question open.
    Tap(ScreenRectOf(question->Title()).Center());  // beside the buttons
    EXPECT_EQ(Selected(), "none");
    Press("right");
    EXPECT_TRUE(Selected() == "Yes" || Selected() == "No") << "the arrow brings the highlight back";

    Press("cancel");
    Frames(30);
    EXPECT_EQ(LocalWindow("[MENU CONTEXT]"), "MainMenu") << "back answers the question";
    EXPECT_EQ(Progress()->CurrentLevel, 3) << "with No";
    EXPECT_EQ(Selected(), "NewGame");
}

INSTANTIATE_TEST_SUITE_P(
    Devices, QuestionFocus,
    ::testing::Values(QuestionKeys{"keyboard", [](const char* a) { return FromSdl(KeyEvent(a)); }},
                      QuestionKeys{"gamepad", [](const char* a) { return FromSdl(PadEvent(a)); }}),
    [](const auto& info) { return std::string(info.param.what); });

// Walking with one device alone: what it holds, what it presses for OK, and the way the player should go
// (screen up is world +Z, screen right +X).
struct WalkRun {
    const char* what;
    SDL_Event submit;
    // Pushed together before the first frame of the walk, so two arrow keys act as one diagonal.
    std::vector<SDL_Event> hold;
    // Undoes `hold`: a key or button goes up, a stick returns to 0.
    std::vector<SDL_Event> release;
    // Need not have length 1, as (1, 0, -1) shows; the tests normalize it before comparing.
    Vector3 way;
};

void PrintTo(const WalkRun& run, std::ostream* out) {
    *out << run.what;
}

class DeviceWalk : public SdlDriven, public ::testing::WithParamInterface<WalkRun> {
protected:
    // From the menu into play with the device's OK alone.
    void IntoPlay() {
        StartAtTheMenu();
        Push(GetParam().submit);  // New game
        ASSERT_TRUE(FramesUntil([] { return HasPlayer() && ProjectScreenClear(); }));
        Frames(10);
        // Has to wait for the finished level, because an earlier OK would be ignored.
        Push(GetParam().submit);  // the start pop-up's OK
        Frames(2);
        ASSERT_TRUE(Plays());
        ASSERT_EQ(LocalWindow("[GAME CONTEXT]"), "GetType");
        Frames(5);
    }
    // Holds the device's direction for `frames` frames; the distance the player went.
    Vector3 Walk(int frames) {
        const Vector3 from = PlayerTransform().Position();
        // Nothing is released here. The direction is still held when Walk returns, which the menu
        // test relies on, and ReleaseStops lets go of it.
        for (const SDL_Event& e : GetParam().hold) Push(e);
        Frames(frames);
        return PlayerTransform().Position() - from;
    }
    // Lets go; true when the player then stands still.
    bool ReleaseStops() {
        for (const SDL_Event& e : GetParam().release) Push(e);
        Frames(2);  // the release reaches the World in the run after its frame's input
        const Vector3 stopped = PlayerTransform().Position();
        Frames(30);
        // Half a second after the release the player may have drifted by no more than rounding.
        return (PlayerTransform().Position() - stopped).Magnitude() < 1e-5f;
    }
};

TEST_P(DeviceWalk, HoldingADirectionWalksThePlayerThatWayAtItsSpeedAndLettingGoStops) {
    const std::string recording = (Dir().parent_path() / "walk.jsonl").string();
    sdlInput.Record(std::make_unique<InputRecorder>(recording, 3));
    loop.AddHandler(FramePhase::Input, [this] { sdlInput.Update(); });
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    IntoPlay();
    constexpr int kFrames = 60;
    const Vector3 walked = Walk(kFrames);
    const float speed = InGame<IGameConfig>()->GetPlayerConfig().movingSpeed;
    // A dot product above 0.999 allows about 2.5 degrees between the path walked and the way
    // expected.
    EXPECT_GT(Vector3::Dot(walked.Normalized(), GetParam().way.Normalized()), 0.999f)
        << "went (" << walked.x << ", " << walked.y << ", " << walked.z << ")";
    // The first frame's press reaches the World a run later; diagonals are no faster than straight lines.
    EXPECT_NEAR(walked.Magnitude(), speed * kFrame * (kFrames - 1), speed * kFrame * 1.01f);
    EXPECT_EQ(LocalWindow("[GAME CONTEXT]"), "GetType")
        << "walking moved no focus onto the pause button's menu";
    EXPECT_TRUE(ReleaseStops());

    std::vector<Vector2> steered;
    for (const InputFrame& frame : InputRecording::Read(recording).frames) {
        for (const InputEvent& event : frame.events) {
            // The walk lasts 60 frames, yet two Steer events are expected: one when the direction
            // changes from rest and one when it returns to it. Two arrows pressed in the same
            // frame count as a single change.
            if (event.kind == InputEventKind::Steer)
                steered.push_back(event.position);
        }
    }
    ASSERT_EQ(steered.size(), 2u) << "the recording holds the walk and its end";
    // World x and z become the event's x and y, so a walk along +Z is recorded as (0, 1).
    EXPECT_GT(Vector2::Dot(steered[0], Vector2{GetParam().way.x, GetParam().way.z}.Normalized()), 0.999f);
    EXPECT_EQ(steered[1], Vector2::Zero());
}

// The in-game menu and pop-ups take the focus from the HUD, which lifts the walk; closing them gives the
// direction still held back to the player.
TEST_P(DeviceWalk, AMenuOverPlayStopsTheWalkAndClosingItWalksOn) {
    loop.AddHandler(FramePhase::Input, [this] { sdlInput.Update(); });
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    IntoPlay();
    // Proves that the player walks and leaves the direction held for the rest of the test.
    EXPECT_GT(Walk(20).Magnitude(), 0.0f);
    // The tap comes through the fixture's own source, so the device's keys or stick stay as they
    // are.
    Tap(ScreenRectOf(InGame<PauseButtonView>()->Button()).Center());
    ASSERT_EQ(LocalWindow("[GAME CONTEXT]"), "InGameMenu");
    // The stop needs a moment to reach the player, so its place is noted after these frames.
    Frames(2);
    const Vector3 paused = PlayerTransform().Position();
    Frames(30);
    EXPECT_LT((PlayerTransform().Position() - paused).Magnitude(), 1e-5f) << "no walking behind the menu";
    Tap(ScreenRectOf(InGame<InGameMenuView>()->Continue()).Center());
    ASSERT_EQ(LocalWindow("[GAME CONTEXT]"), "GetType");
    const Vector3 resumed = PlayerTransform().Position();
    // No new press is pushed, so movement here can come only from the direction held since before
    // the menu.
    Frames(30);
    EXPECT_GT(
        Vector3::Dot((PlayerTransform().Position() - resumed).Normalized(), GetParam().way.Normalized()),
        0.999f)
        << "the direction still held walks on";
    EXPECT_TRUE(ReleaseStops());
}

// The rows cover a letter key, two arrows at once, a fully deflected stick and the direction pad,
// with Return, Space or the A button as OK.
INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceWalk,
    ::testing::Values(
        WalkRun{"keyboardW", Key(SDLK_RETURN), {Key(SDLK_w)}, {Key(SDLK_w, false, SDL_KEYUP)}, {0, 0, 1}},
        WalkRun{"keyboardRightAndDownArrows",
                Key(SDLK_SPACE),
                {Key(SDLK_RIGHT), Key(SDLK_DOWN)},
                {Key(SDLK_RIGHT, false, SDL_KEYUP), Key(SDLK_DOWN, false, SDL_KEYUP)},
                {1, 0, -1}},
        WalkRun{"gamepadStickLeft",
                PadButton(SDL_CONTROLLER_BUTTON_A),
                {PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -32767)},
                {PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0)},
                {-1, 0, 0}},
        WalkRun{"gamepadDpadUp",
                PadButton(SDL_CONTROLLER_BUTTON_A),
                {PadButton(SDL_CONTROLLER_BUTTON_DPAD_UP)},
                {PadButton(SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLERBUTTONUP)},
                {0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Application_, StartsAtTheSplashThenOpensTheMenuWithNewGameSelected) {
    // Created before the program, so that the search for the key also covers what is logged during
    // the start.
    LogCapture log;
    program = std::make_unique<ApplicationProgram>(SIXAGES_ASSETS_DIR);
    Frames(3);
    Context* splash = Running("[SPLASH CONTEXT]");
    ASSERT_NE(splash, nullptr) << "the first scene's context starts by itself";
    EXPECT_EQ(splash->GetContainer().Resolve<WindowState>()->CurrentWindowName(), "SplashScreen");
    EXPECT_EQ(ProjectContext::Get().GetContainer().Resolve<WindowState>()->CurrentWindowName(), "BlackScreen")
        << "the fade to black has begun";
    // Over three seconds of game time, enough for the fade, the loading scene and the opening of
    // the menu.
    Frames(200);
    Context* menu = Running("[MENU CONTEXT]");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Running("[SPLASH CONTEXT]"), nullptr) << "gone with its scene";
    EXPECT_EQ(menu->GetContainer().Resolve<WindowState>()->CurrentWindowName(), "MainMenu");
    EXPECT_EQ(Selected(), "NewGame");
    const std::string events = EventsFile();
    EXPECT_NE(events.find("\"event\":\"START_GAME\""), std::string::npos) << events;
    // An event takes one line in the file, so counting line ends counts events.
    EXPECT_EQ(std::count(events.begin(), events.end(), '\n'), 1) << "once per entry into the menu";
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Analytics event START_GAME"));
    for (const LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find(kKey), std::string::npos) << "the key is never logged: " << line.text;
    }
}

TEST_F(Application_, BackOnTheMainMenuLeavesItOpen) {
    Container& menu = StartAtTheMenu();
    Send(Key(InputEventKind::Cancel));
    EXPECT_EQ(menu.Resolve<WindowState>()->CurrentWindowName(), "MainMenu");
    EXPECT_TRUE(menu.Resolve<MainMenuView>()->IsShow());
}

// The list runs Continue, New game, Exit, Music, Sound and closes into a ring. Without a saved
// game Continue cannot be selected, so up from New game lands on Sound.
TEST_F(Application_, TheKeyboardMovesBetweenTheButtonsAndExitQuits) {
    StartAtTheMenu();
    Send(Key(InputEventKind::Move, MoveDirection::Up));
    EXPECT_EQ(Selected(), "Sound") << "nothing to continue: Continue is passed over and the list wraps round";
    Send(Key(InputEventKind::Move, MoveDirection::Down));
    EXPECT_EQ(Selected(), "NewGame");
    Send(Key(InputEventKind::Move, MoveDirection::Down));
    EXPECT_EQ(Selected(), "Exit");
    Send(Key(InputEventKind::Submit));
    // Exit raises a request and the test's loop runs on; the flag is cleared again in TearDown.
    EXPECT_TRUE(Application::IsQuitRequested());
}

// The switches as stored before the start ("" for none) and as the rows show them.
struct StoredSwitches {
    // Text and not a number, so that an empty string can stand for a key that is absent from the
    // file.
    const char* music;
    const char* sound;
    const char* shownMusic;
    const char* shownSound;
};

TEST_F(Application_, TheSwitchRowsShowTheStoredChoiceAndAStepIsStoredAndOutlivesARestart) {
    const StoredSwitches cases[] = {
        {"", "", "On", "On"}, {"0", "1", "Off", "On"}, {"1", "0", "On", "Off"}, {"0", "0", "Off", "Off"}};
    for (const StoredSwitches& c : cases) {
        SCOPED_TRACE(std::string("music ") + c.music + ", sound " + c.sound);
        // Clears what the previous case stored, so that an absent key is really absent.
        std::filesystem::remove(PrefsFile());
        PreferenceStore stored(PrefsFile());
        if (*c.music != '\0')
            stored.SetInt("musicon", std::stoi(c.music));
        if (*c.sound != '\0')
            stored.SetInt("soundfxon", std::stoi(c.sound));
        // Written out before the program starts, because it reads the same file.
        stored.Save();
        Container& menu = StartAtTheMenu();
        const auto view = menu.Resolve<MainMenuView>();
        EXPECT_EQ(Shown(view->Music()), c.shownMusic);
        EXPECT_EQ(Shown(view->Sound()), c.shownSound);

        Tap(ScreenRectOf(*view->Music().NextButton()).Center());
        // Music is stepped forwards and Sound backwards: with two values either arrow flips the
        // switch, and both directions are tried.
        Tap(ScreenRectOf(*view->Sound().PrevButton()).Center());
        // A flipped switch is on exactly when it showed "Off" before, so the stored "0" of the
        // second case is expected to become 1.
        const bool music = std::string(c.shownMusic) == "Off";
        const bool sound = std::string(c.shownSound) == "Off";
        EXPECT_EQ(Shown(view->Music()), music ? "On" : "Off");
        EXPECT_EQ(Shown(view->Sound()), sound ? "On" : "Off");
        // A new store reads the file again. The fallback of -1 matches neither 0 nor 1, so a value
        // that was never written fails.
        EXPECT_EQ(PreferenceStore(PrefsFile()).GetInt("musicon", -1), music ? 1 : 0) << "stored at once";
        EXPECT_EQ(PreferenceStore(PrefsFile()).GetInt("soundfxon", -1), sound ? 1 : 0);

        program.reset();
        Container& again = StartAtTheMenu();
        EXPECT_EQ(Shown(again.Resolve<MainMenuView>()->Music()), music ? "On" : "Off") << "after a restart";
        EXPECT_EQ(Shown(again.Resolve<MainMenuView>()->Sound()), sound ? "On" : "Off");
        const auto settings = ProjectContext::Get().GetContainer().Resolve<IKvAudioSettings>();
        // The row's text could be right while the audio ignores it, so the settings service is
        // asked as well.
        EXPECT_EQ(settings->MusicEnabled(), music);
        EXPECT_EQ(settings->SoundFxEnabled(), sound);
        // Ends this case's program before the next round deletes and rewrites its preferences.
        program.reset();
    }
}

TEST_F(Application_, UpAndDownReachTheSwitchRowsAndLeftAndRightChangeThem) {
    Container& menu = StartAtTheMenu();
    const auto settings = ProjectContext::Get().GetContainer().Resolve<IKvAudioSettings>();
    const auto view = menu.Resolve<MainMenuView>();
    Send(Key(InputEventKind::Move, MoveDirection::Down));
    Send(Key(InputEventKind::Move, MoveDirection::Down));
    EXPECT_EQ(Selected(), "Music") << "below Exit, the arrows passed over";
    Send(Key(InputEventKind::Move, MoveDirection::Left));
    EXPECT_EQ(Selected(), "Music") << "a side move stays on the row";
    EXPECT_EQ(Shown(view->Music()), "Off");
    EXPECT_FALSE(settings->MusicEnabled());
    Send(Key(InputEventKind::Move, MoveDirection::Down));
    EXPECT_EQ(Selected(), "Sound");
    // Sound starts "On". Right turns it off and right again turns it back on, so the values wrap
    // round at the end.
    Send(Key(InputEventKind::Move, MoveDirection::Right));
    EXPECT_EQ(Shown(view->Sound()), "Off");
    EXPECT_FALSE(settings->SoundFxEnabled());
    Send(Key(InputEventKind::Move, MoveDirection::Right));
    EXPECT_EQ(Shown(view->Sound()), "On");
    EXPECT_TRUE(settings->SoundFxEnabled());
    EXPECT_FALSE(settings->MusicEnabled()) << "each row holds its own switch";
    Send(Key(InputEventKind::Move, MoveDirection::Down));
    EXPECT_EQ(Selected(), "NewGame") << "round to the top";
    Send(Key(InputEventKind::Move, MoveDirection::Up));
    EXPECT_EQ(Selected(), "Sound");
    Send(Key(InputEventKind::Move, MoveDirection::Up));
    Send(Key(InputEventKind::Move, MoveDirection::Up));
    EXPECT_EQ(Selected(), "Exit");
}

TEST_F(Application_, TheMenuButtonsAndArrowsClickWhileSoundIsOn) {
    Container& menu = StartAtTheMenu();
    const auto view = menu.Resolve<MainMenuView>();
    // Opening the menu and selecting its first button make no click.
    EXPECT_EQ(Clicks(), 0);
    Tap(ScreenRectOf(*view->Music().NextButton()).Center());
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(Selected(), "Music") << "a tap on an arrow selects its row";
    // Two moves up from Music pass Exit and reach New game, and neither adds a click to the count
    // checked below.
    Send(Key(InputEventKind::Move, MoveDirection::Up));
    Send(Key(InputEventKind::Move, MoveDirection::Up));
    ASSERT_EQ(Selected(), "NewGame");
    Send(Key(InputEventKind::Submit));  // with nothing to lose: into the game
    EXPECT_EQ(Clicks(), 2) << "a submit clicks as a tap does";
    ASSERT_TRUE(FramesUntil([] { return Running("[GAME CONTEXT]") != nullptr; }));
}

TEST_F(Application_, SoundOffSilencesTheMenuClicks) {
    Container& menu = StartAtTheMenu();
    const auto view = menu.Resolve<MainMenuView>();
    Tap(ScreenRectOf(*view->Sound().NextButton()).Center());
    // Taken after the switch was tapped, so it does not matter whether that tap itself still
    // clicked.
    const int before = Clicks();
    Tap(ScreenRectOf(*view->Music().NextButton()).Center());
    // The button still does its work with the sound off, as the quit request shows.
    Tap(ScreenRectOf(view->Exit()).Center());
    EXPECT_EQ(Clicks(), before);
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Application_, NewGameLoadsTheGameSceneWithAFreshProgressRecord) {
    Container& menu = StartAtTheMenu();
    Tap(ScreenRectOf(menu.Resolve<MainMenuView>()->NewGame()).Center());
    for (int i = 0; i < 600 && Running("[GAME CONTEXT]") == nullptr; ++i) Frames(1);
    ASSERT_NE(Running("[GAME CONTEXT]"), nullptr);
    // The menu's context ends with its scene, so the two are not running side by side.
    EXPECT_EQ(Running("[MENU CONTEXT]"), nullptr);
    auto data =
        ProjectContext::Get().GetContainer().Resolve<ICommonPlayerDataService<CommonPlayerData>>()->GetData();
    EXPECT_EQ(*data, CommonPlayerData{});
}

}  // namespace
}  // namespace sixages::game
