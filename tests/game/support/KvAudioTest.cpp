// The audio service as the project context builds it (AudioInstaller with the real audio-sources
// template), over a recording device and clips in a folder of the test's own: the device's log is what a
// player would hear.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/audio/SdlMixerAudioDevice.h"
#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "engine/di/Installer.h"
#include "engine/json/TempDirectory.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/PointerClickTrigger.h"
#include "engine/ui/Selectable.h"
#include "game/persistence/InMemoryPlayerPrefsManager.h"
#include "game/persistence/PersistancePlayerPrefsManager.h"
#include "game/support/audio/AudioInstaller.h"
#include "game/support/audio/GameSounds.h"
#include "game/support/audio/KvAudio.h"
#include "game/support/audio/KvAudioSources.h"
#include "game/support/audio/UiSound.h"

namespace sixages::game {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Binds what the audio installer needs from the rest of the project, and the test's playables.
class Prerequisites final : public IInstaller {
public:
    Prerequisites(std::shared_ptr<IPlayerPrefsManager> prefs,
                  std::vector<std::shared_ptr<IKvUiSoundPlayable>> playables)
        : prefs_(std::move(prefs)), playables_(std::move(playables)) {}
    void InstallBindings(Container& container) override {
        container.BindInterfaces<IPlayerPrefsManager, IPlayerPrefsManager>().FromInstance(prefs_);
        // The playables are all bound to the same interface, so the container can hold several of
        // them side by side.
        for (const auto& playable : playables_)
            container.BindInterfaces<IKvUiSoundPlayable, IKvUiSoundPlayable>().FromInstance(playable);
    }

private:
    std::shared_ptr<IPlayerPrefsManager> prefs_;
    std::vector<std::shared_ptr<IKvUiSoundPlayable>> playables_;
};

// Marks the members it is given, in order.
class TestPlayable final : public IKvUiSoundPlayable {
public:
    std::vector<UiSoundField> UiSoundFields() const override { return fields; }
    std::vector<UiSoundField> fields;
};

class KvAudioTest : public ::testing::Test {
protected:
    // Component types are registered once, before any test builds the audio-sources template that
    // uses them.
    static void SetUpTestSuite() {
        RegisterAudioComponents();
        KvAudioSources::RegisterType();
    }
    void SetUp() override {
        // Two different roots: templates come from the real assets, clips only from the temporary
        // folder. A test can therefore play just the clips it has added.
        PrefabLibrary::SetMainAssetsRoot(SIXAGES_ASSETS_DIR);
        AudioClips::SetAssetsRoot(clips.Path());
        // The test keeps its own share of the device, so it can read the log of what the audio
        // code played.
        Audio::Use(device);
        // The name beep exists in both folders, which lets a test see which folder a call looked
        // in.
        for (const char* clip : {"Sound/Fx/beep", "Sound/Ui/beep", "Sound/Fx/pickup", "Sound/Ui/click"})
            Add(clip);
    }
    void TearDown() override {
        // The context goes first, while the device its sources play on is still installed. The
        // lines after it put back global state (listener pause, device, clip root) that would
        // otherwise leak into later tests.
        context.reset();
        AudioListener::SetPause(false);
        Audio::Shutdown();
        AudioClips::SetAssetsRoot("assets");
        scene.DestroyAll();
    }

    // The recording device reads nothing, so any file stands for a clip.
    void Add(const std::string& clip) {
        const auto file = clips.Path() / "sound" / (clip + ".wav");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything looks for it.
        std::ofstream(file) << "RIFF";
    }
    // Builds and starts a fresh project context around the current prefs and returns its audio
    // service. Set prefs and the fields of the playables before calling, because the initializers
    // run inside. Use the returned reference only while this context lives, that is, until context
    // is reset or Start is called again.
    KvAudio& Start(std::vector<std::shared_ptr<IKvUiSoundPlayable>> playables = {}) {
        context = std::make_unique<Context>("[PROJECT CONTEXT]");
        context->AddInstaller(std::make_shared<Prerequisites>(prefs, std::move(playables)));
        context->AddInstaller(std::make_shared<AudioInstaller>());
        context->Start();
        return *context->GetContainer().Resolve<KvAudio>();
    }
    // Turns each log entry into one string so that tests can compare whole sequences: a looping
    // clip begun during a pause reads "Sound/Fx/beep loop held".
    std::vector<std::string> Heard() const {
        std::vector<std::string> heard;
        for (const auto& played : device->Log())
            heard.push_back(played.clip + (played.loop ? " loop" : "") + (played.paused ? " held" : ""));
        return heard;
    }

    TempDirectory clips;
    std::shared_ptr<RecordingAudioDevice> device = std::make_shared<RecordingAudioDevice>();
    std::shared_ptr<IPlayerPrefsManager> prefs = std::make_shared<InMemoryPlayerPrefsManager>();
    std::unique_ptr<Context> context;
    Scene scene{"ui"};
};

TEST_F(KvAudioTest, SwitchesReadTheStoredChoiceAndTheInitializerWritesOnlyMissingOnes) {
    const struct {
        const char* stored;  // "", "false" or "true" for each switch
        bool expected;
    } cases[] = {{"", true}, {"false", false}, {"true", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        prefs->DeleteAll();
        // For the empty case both keys stay absent, so the initializer has to write them; the
        // expected true is its default.
        if (*c.stored != '\0') {
            prefs->SetValue("musicon", std::string(c.stored) == "true");
            prefs->SetValue("soundfxon", std::string(c.stored) == "true");
        }
        KvAudio& audio = Start();  // runs KvAudioInitializer
        EXPECT_EQ(audio.MusicEnabled(), c.expected);
        EXPECT_EQ(audio.SoundFxEnabled(), c.expected);
        EXPECT_TRUE(prefs->HasKey("musicon"));
        EXPECT_EQ(prefs->GetValue<bool>("soundfxon"), c.expected);
        // Ends this context before the next round clears the prefs and starts another.
        context.reset();
    }
}

TEST_F(KvAudioTest, AReadBeforeAnyWriteIsTrueWhenTheKeyIsAbsent) {
    // Built by hand, so no initializer runs. The default of true then comes from the read itself,
    // which leaves the store untouched.
    KvAudio audio(prefs, nullptr);  // the switches need no sources
    EXPECT_TRUE(audio.MusicEnabled());
    EXPECT_TRUE(audio.SoundFxEnabled());
    EXPECT_FALSE(prefs->HasKey("musicon"));
}

TEST_F(KvAudioTest, AChoiceSurvivesARestart) {
    const TempDirectory data;
    const auto file = data.Path() / "playerPrefs";
    // The store is replaced before Start, because Start passes the current prefs to the installer.
    prefs = std::make_shared<PersistancePlayerPrefsManager>(file);
    // There is no explicit save here, so the setter alone has to get the choice into the file for
    // the second store to find it.
    Start().SetMusicEnabled(false);
    context.reset();
    // A new program: a new store reads the file, and the initializer leaves the choice alone.
    prefs = std::make_shared<PersistancePlayerPrefsManager>(file);
    KvAudio& audio = Start();
    EXPECT_FALSE(audio.MusicEnabled());
    EXPECT_TRUE(audio.SoundFxEnabled());
}

TEST_F(KvAudioTest, MusicObeysItsSwitchButStopAlwaysStops) {
    KvAudio& audio = Start();
    const auto track = AudioClips::Load("Sound/Fx/beep");
    audio.PlayMusic(track);
    audio.SetMusicEnabled(false);
    audio.PlayMusic(track);  // off: nothing new
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Sound/Fx/beep loop"}));
    Scene& persistent = Scene::Persistent();
    // The sources object lives in the persistent scene, not in the scene of the fixture. Taking
    // the last root relies on nothing having been added there since Start created it.
    const auto& sources = *persistent.GetRoot(persistent.RootCount() - 1).GetComponent<KvAudioSources>();
    EXPECT_TRUE(sources.MusicAudioSource().IsPlaying());  // a switch stops nothing
    audio.StopMusic();
    EXPECT_FALSE(sources.MusicAudioSource().IsPlaying());
}

TEST_F(KvAudioTest, EffectsAndInterfaceSoundsUseTheirFoldersAndLoadEachClipOnce) {
    KvAudio& audio = Start();
    audio.PlayFx("beep");
    audio.PlayUi("beep");
    // The folder is part of what identifies a clip: beep from Fx and beep from Ui are two entries
    // and two loads.
    EXPECT_EQ(audio.CachedClipCount(), 2u);
    EXPECT_EQ(device->LoadCount(), 2u);
    audio.PlayUi("beep");
    EXPECT_EQ(device->LoadCount(), 2u);  // from the cache
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Sound/Fx/beep", "Sound/Ui/beep", "Sound/Ui/beep"}));
    audio.SetSoundFxEnabled(false);
    audio.PlayFx("beep");
    audio.PlayUi("beep");
    // Still the three plays from before: this one switch silences interface sounds as well as
    // effects.
    EXPECT_EQ(device->Log().size(), 3u);
}

TEST_F(KvAudioTest, AMissingClipFailsEachTimeUntilItExists) {
    KvAudio& audio = Start();
    // The text says "Ui clip" for effects too; only the folder in it differs. The match is exact,
    // so any rewording in KvAudio must be repeated here.
    const auto missing = ThrowsMessage<std::invalid_argument>(
        StrEq("Ui clip with name later in path Sound/Fx does not exist"));
    EXPECT_THAT([&] { audio.PlayFx("later"); }, missing);
    // Asked a second time because a failed lookup must not leave an empty entry in the cache that
    // would make this call pass quietly.
    EXPECT_THAT([&] { audio.PlayFx("later"); }, missing);
    // An empty name is refused like any other missing clip, which leaves two spaces in the
    // message.
    EXPECT_THAT([&] { audio.PlayUi(""); }, ThrowsMessage<std::invalid_argument>(
                                               StrEq("Ui clip with name  in path Sound/Ui does not exist")));
    Add("Sound/Fx/later");
    // The same name works as soon as its file exists, so the check is made anew on each call until
    // a clip is found.
    audio.PlayFx("later");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Sound/Fx/later"}));
}

TEST_F(KvAudioTest, InterfaceAndEffectSoundsPlayOnDuringPauseMusic) {
    KvAudio& audio = Start();
    const auto track = AudioClips::Load("Sound/Fx/beep");
    audio.PlayMusic(track);
    audio.PauseMusic();
    audio.PlayFx("pickup");
    audio.PlayUi("click");
    // The music switch is on, so the request is accepted and logged, but marked as held. The
    // effect and the click before it carry no such mark.
    audio.PlayMusic(track);  // started while paused: held
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Sound/Fx/beep loop", "Sound/Fx/pickup", "Sound/Ui/click",
                                                 "Sound/Fx/beep loop held"}));
    audio.UnpauseMusic();
    EXPECT_FALSE(AudioListener::Pause());
}

TEST_F(KvAudioTest, MarkedControlsClickWithTheirClips) {
    SceneObject& play = scene.CreateObject("Play");
    auto& button = play.AddComponent<Button>();
    SceneObject& tab = scene.CreateObject("Tab");
    auto& selectable = tab.AddComponent<Selectable>();
    auto playable = std::make_shared<TestPlayable>();
    // The two controls are marked in different ways, one by plain pointer and one through a Ref,
    // and both forms must be hooked.
    playable->fields = {UiSound(&button, "click"), UiSound(Ref<Selectable>(&selectable), "beep")};
    // Hooking happens during Start, so the fields have to be filled in by now.
    Start({playable});
    PointerEventData click;
    button.OnPointerClick(click);
    // Submitting plays the clip just as clicking does, which is why the log shows two clicks for
    // the button.
    button.OnSubmit(click);
    // A plain Selectable has no click of its own to listen to here; its sound is reached through
    // the PointerClickTrigger on its object.
    PointerClickTrigger::Of(tab).OnPointerClick(click);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Sound/Ui/click", "Sound/Ui/click", "Sound/Ui/beep"}));
}

TEST_F(KvAudioTest, AMarkedMemberThatIsNotASelectableStopsTheHooking) {
    SceneObject& label = scene.CreateObject("Label");
    SceneObject& play = scene.CreateObject("Play");
    auto& button = play.AddComponent<Button>();
    // The message ends with the full type name of the playable, so renaming TestPlayable or moving
    // it to another namespace changes the expected text.
    const auto message = ThrowsMessage<std::invalid_argument>(
        StrEq("Ui sound attribute can be applied only to UI.Button, UI.Toggle, sound playable: "
              "sixages::game::(anonymous namespace)::TestPlayable"));
    // A component of the wrong type and a null one are both refused, with the same message.
    for (Component* wrong :
         {static_cast<Component*>(&label.GetTransform()), static_cast<Component*>(nullptr)}) {
        auto playable = std::make_shared<TestPlayable>();
        // The faulty member stands before the valid button, so a silent button at the end shows
        // that hooking stopped at the fault.
        playable->fields = {UiSound(wrong, "click"), UiSound(&button, "click")};
        EXPECT_THAT([&] { Start({playable}); }, message);
        // Start stores the context before starting it, so a context whose start failed is still
        // held here and must be dropped before the next round.
        context.reset();
    }
    PointerEventData click;
    button.OnPointerClick(click);
    EXPECT_TRUE(device->Log().empty());  // the button after the faulty member was never hooked
}

// The shipped clips, decoded by the mixer as the windowed game decodes them (on SDL's silent driver);
// every name the game plays has its file.
TEST(GameClips, EveryShippedClipDecodesAndEveryClipTheGamePlaysExists) {
    const std::filesystem::path folder = std::filesystem::path(SIXAGES_ASSETS_DIR) / "sound";
    SdlMixerAudioDevice mixer(true);
    int decoded = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            SCOPED_TRACE(entry.path().string());
            EXPECT_NO_THROW(mixer.FreeClip(mixer.LoadClip(entry.path())));
            ++decoded;
        }
    }
    EXPECT_GE(decoded, 9);
    AudioClips::SetAssetsRoot(SIXAGES_ASSETS_DIR);
    for (const char* fx :
         {GameSounds::kPickup, GameSounds::kKnockOut, GameSounds::kMeleeSwing, GameSounds::kGunfireShot,
          GameSounds::kLevelFinish, GameSounds::kTarget, GameSounds::kSaved})
        EXPECT_TRUE(AudioClips::Exists(std::string(KvAudio::kFxFolder) + "/" + fx)) << fx;
    EXPECT_TRUE(AudioClips::Exists(std::string(KvAudio::kUiFolder) + "/" + GameSounds::kClick));
    AudioClips::SetAssetsRoot("assets");
}

}  // namespace
}  // namespace sixages::game
