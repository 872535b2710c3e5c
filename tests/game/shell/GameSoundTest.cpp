// What a player hears, as the program runs headless with its autoplayer and a recording audio device:
// the age's music, the click of the start pop-up's OK, a pickup per collected resource, a knock-out per
// enemy, the attacks by class, the level finish, and the next age's music; with both switches off,
// nothing at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/EngineHandlers.h"
#include "engine/app/EngineSetup.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/InputSystem.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/di/Context.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "game/persistence/BackgroundCompletions.h"
#include "game/shell/AutoPlayReport.h"
#include "game/shell/AutoPlayer.h"
#include "game/shell/GameProgram.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"
#include "game/support/audio/IKvAudio.h"

#include "PersistenceTestSupport.h"

namespace sixages::game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Far more than one level takes; only a run that never finishes its level meets it.
constexpr int kFrameLimit = 30000;

class GameSound : public DataDirectory {
protected:
    static void SetUpTestSuite() { InitializeEngine(SIXAGES_ASSETS_DIR); }
    void SetUp() override {
        DataDirectory::SetUp();
        Time::Reset();
        Random::InitState(21);
        EventSystem::Main().Reset();
        Audio::Use(device);
        loop.SetRenderEnabled(false);
        AddEngineHandlers(loop);
        BackgroundCompletions::AddTo(loop);
        loop.AddHandler(FramePhase::Input, [this] { input->Update(); });
        program = std::make_unique<GameProgram>(SIXAGES_ASSETS_DIR);
        input = std::make_unique<InputSystem>(std::make_unique<AutoPlayer>(nullptr, *program, report));
        ui = input->AddSink([](const InputEvent& e) { EventSystem::Main().Process(e); });
    }
    void TearDown() override {
        input.reset();
        program.reset();
        Audio::Shutdown();
        DataDirectory::TearDown();
    }

    void StartAt(int level) {
        ProjectContext::Get()
            .GetContainer()
            .Resolve<ICommonPlayerDataService<CommonPlayerData>>()
            ->GetData()
            ->CurrentLevel = level;
    }
    // Plays until the first level is complete and the next has begun.
    void PlayALevel() {
        for (int i = 0; i < kFrameLimit && report.levelsCompleted == 0; ++i) loop.RunFrame(kFrame);
        ASSERT_EQ(report.levelsCompleted, 1) << "the level did not end";
        for (int i = 0; i < 120; ++i) loop.RunFrame(kFrame);
    }
    std::vector<std::string> Heard() const {
        std::vector<std::string> heard;
        for (const auto& played : device->Log())
            heard.push_back(played.clip + (played.loop ? " (loop)" : ""));
        return heard;
    }
    int Count(const std::string& clip) const {
        const auto heard = Heard();
        return static_cast<int>(std::count(heard.begin(), heard.end(), clip));
    }
    // The heard list with repeats of one sound folded: "Sound/Fx/pickup x3".
    std::vector<std::string> Folded() const {
        std::vector<std::string> folded;
        std::string last;
        int repeats = 0;
        const auto flush = [&] {
            if (repeats > 0)
                folded.push_back(repeats == 1 ? last : last + " x" + std::to_string(repeats));
        };
        for (const std::string& clip : Heard()) {
            if (clip == last) {
                ++repeats;
                continue;
            }
            flush();
            last = clip;
            repeats = 1;
        }
        flush();
        return folded;
    }

    std::shared_ptr<RecordingAudioDevice> device = std::make_shared<RecordingAudioDevice>();
    FrameLoop loop;
    AutoPlayReport report;
    std::unique_ptr<GameProgram> program;
    std::unique_ptr<InputSystem> input;
    DisposablePtr ui;
};

TEST_F(GameSound, AMeleeLevelSoundsItsMusicClicksPickupsKnockOutsSwingsAndFinish) {
    PlayALevel();
    const std::vector<std::string> heard = Heard();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "Sound/Music/ages12 (loop)");
    EXPECT_EQ(Count("Sound/Ui/click"), 2) << "the start pop-up's OK, for this level and the next";
    EXPECT_EQ(Count("Sound/Fx/pickup"), report.resourcesCollected);
    EXPECT_EQ(Count("Sound/Fx/knockout"), report.enemiesKnockedOut);
    EXPECT_GT(Count("Sound/Fx/swing"), 0);
    EXPECT_EQ(Count("Sound/Fx/shot"), 0);
    EXPECT_EQ(Count("Sound/Fx/levelfinish"), 1);
    // The counter that reaches its target first chimes; the one that completes the level shows 0 at once.
    EXPECT_EQ(Count("Sound/Fx/target"), 1);
    // The second age shares the first one's loop, which starts again with the new level.
    EXPECT_EQ(Count("Sound/Music/ages12 (loop)"), 2);
    const auto finish = std::find(heard.begin(), heard.end(), "Sound/Fx/levelfinish");
    EXPECT_EQ(std::find(finish, heard.end(), "Sound/Music/ages12 (loop)") - finish, 1)
        << "music after the finish";
    // The list as the run heard it, repeats folded, for the test's log.
    for (const std::string& line : Folded()) std::printf("  %s\n", line.c_str());
}

TEST_F(GameSound, AGunfireLevelSoundsShotsAndItsPairOfAgesMusic) {
    StartAt(4);
    PlayALevel();
    std::vector<std::string> heard = Heard();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "Sound/Music/ages56 (loop)");
    // Up to the level's end; the sixth age, gunfire too, starts the same loop again. An attack begun before
    // the quest is met may still land after the finish (its shot and knock-out) before the next age begins.
    const auto finish = std::find(heard.begin(), heard.end(), "Sound/Fx/levelfinish");
    ASSERT_NE(finish, heard.end());
    const auto music = std::find(finish, heard.end(), "Sound/Music/ages56 (loop)");
    ASSERT_NE(music, heard.end()) << "no music after the finish";
    for (auto between = finish + 1; between != music; ++between) {
        EXPECT_TRUE(*between == "Sound/Fx/shot" || *between == "Sound/Fx/knockout")
            << *between << " between the finish and the next age's music";
    }
    EXPECT_EQ(Count("Sound/Fx/knockout"), report.enemiesKnockedOut);
    heard.erase(finish, heard.end());
    EXPECT_GT(std::count(heard.begin(), heard.end(), "Sound/Fx/shot"), 0);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "Sound/Fx/swing"), 0);
}

TEST_F(GameSound, NothingPlaysWithBothSwitchesOff) {
    auto settings = ProjectContext::Get().GetContainer().Resolve<IKvAudioSettings>();
    settings->SetMusicEnabled(false);
    settings->SetSoundFxEnabled(false);
    PlayALevel();
    EXPECT_GT(report.resourcesCollected, 0);
    EXPECT_TRUE(device->Log().empty()) << Heard().front();
}

TEST_F(GameSound, LeavingTheGameSceneStopsItsMusic) {
    while (program->GameContext() == nullptr) loop.RunFrame(kFrame);
    loop.RunFrame(kFrame);
    EXPECT_EQ(device->Sounding(), std::vector<std::string>{"Sound/Music/ages12"});
    SceneManager::Main().UnloadAll();  // the project and its audio sources stay
    EXPECT_TRUE(device->Sounding().empty());
}

}  // namespace
}  // namespace sixages::game
