// What a player hears in the game scene, as the program starts it headless, with a recording audio device:
// the age's music at the start, a pickup per collected resource, a knock-out per enemy, the attack and
// level-finish call points, the next age's music when the next level starts, and interface clicks; with
// both switches off, nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/di/Context.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "game/simulation/save/CommonPlayerData.h"
#include "game/simulation/save/DataServices.h"
#include "game/simulation/signals/GameSignals.h"
#include "game/support/audio/GameSoundListener.h"
#include "game/support/audio/IKvAudio.h"
#include "game/support/audio/KvAudioUiPlayables.h"
#include "game/support/audio/UiSound.h"

namespace sixages::game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A window with one marked button, as the menus mark theirs.
class ClickPlayable final : public IKvUiSoundPlayable {
public:
    explicit ClickPlayable(Button& button) : button_(&button) {}
    std::vector<UiSoundField> UiSoundFields() const override {
        return {UiSound(button_, GameSounds::kClick)};
    }

private:
    Button* button_;
};

class GameSound : public GameSceneFixture {
protected:
    GameSound() : GameSceneFixture(5) {}
    void SetUp() override {
        Audio::Use(device);
        GameSceneFixture::SetUp();
    }
    void TearDown() override {
        GameSceneFixture::TearDown();
        ui.DestroyAll();
        Audio::Shutdown();
    }

    // A level played through the signals the game's systems fire, the call points and a click.
    void PlayALevel() {
        Context& game = LoadGameScene(loop, kFrame);
        Frames(30);
        SignalBus& bus = game.GetContainer().GetSignalBus();
        bus.Fire(SignalCollectResource(1));
        Frames(10);
        bus.Fire(SignalCollectResource(1));
        bus.Fire(SignalKilledEnemies(1));
        auto sounds = game.GetContainer().Resolve<IGameSoundEvents>();
        sounds->PlayerAttacked(EPlayerClass::Melee);
        sounds->PlayerAttacked(EPlayerClass::Gunfire);
        sounds->LevelFinished();
        // The finish pop-up advances the level, then says that the next one starts.
        ProjectContext::Get()
            .GetContainer()
            .Resolve<ICommonPlayerDataService<CommonPlayerData>>()
            ->GetData()
            ->CurrentLevel = 2;
        bus.Fire(SignalFinishEvolution{});
        Frames(10);
        Button& button = ui.CreateObject("Ok").AddComponent<Button>();
        KvAudioUiPlayables clicks({std::make_shared<ClickPlayable>(button)},
                                  ProjectContext::Get().GetContainer().Resolve<IKvAudio>());
        clicks.Initialize();
        PointerEventData click;
        button.OnPointerClick(click);
        Frames(10);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame(kFrame);
    }
    std::vector<std::string> Heard() const {
        std::vector<std::string> heard;
        for (const auto& played : device->Log())
            heard.push_back(played.clip + (played.loop ? " (loop)" : ""));
        return heard;
    }

    std::shared_ptr<RecordingAudioDevice> device = std::make_shared<RecordingAudioDevice>();
    Scene ui{"ui"};
};

TEST_F(GameSound, ALevelSoundsItsMusicPickupsKnockOutsAttacksFinishAndClicks) {
    PlayALevel();
    EXPECT_EQ(Heard(), (std::vector<std::string>{
                           "Sound/Music/ages12 (loop)",
                           "Sound/Fx/pickup",
                           "Sound/Fx/pickup",
                           "Sound/Fx/knockout",
                           "Sound/Fx/swing",
                           "Sound/Fx/shot",
                           "Sound/Fx/levelfinish",
                           "Sound/Music/ages34 (loop)",
                           "Sound/Ui/click",
                       }));
}

TEST_F(GameSound, NothingPlaysWithBothSwitchesOff) {
    auto settings = ProjectContext::Get().GetContainer().Resolve<IKvAudioSettings>();
    settings->SetMusicEnabled(false);
    settings->SetSoundFxEnabled(false);
    PlayALevel();
    EXPECT_TRUE(Heard().empty()) << Heard().front();
}

TEST_F(GameSound, LeavingTheGameSceneStopsItsMusic) {
    LoadGameScene(loop, kFrame);
    Frames(5);
    EXPECT_EQ(device->Sounding(), std::vector<std::string>{"Sound/Music/ages12"});
    SceneManager::Main().UnloadAll();  // the project and its audio sources stay
    Frames(2);
    EXPECT_TRUE(device->Sounding().empty());
}

}  // namespace
}  // namespace sixages::game
