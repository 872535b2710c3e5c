/*
 * Checks which device Audio::Init picks and that real files play through SDL_mixer. Headless mode
 * has to work whatever driver the environment names, while a normal start with an unusable driver
 * falls back to a silent device and logs one error. The last two tests go the whole way from a
 * file on disk through AudioClips to the mixer. Audio is process-wide, so TearDown shuts it down
 * and resets the assets root.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "TestSounds.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlMixerAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace sixages {
namespace {

// Sets SDL's audio driver variable for one test and puts the old value back.
class DriverVariable {
public:
    explicit DriverVariable(const char* value) {
        if (const char* old = std::getenv(kName))
            old_ = old;
        setenv(kName, value, 1);
    }
    ~DriverVariable() {
        // A variable that was not set before is removed again, not left behind with a value.
        if (old_) {
            setenv(kName, old_->c_str(), 1);
        } else {
            unsetenv(kName);
        }
    }

private:
    static constexpr const char* kName = "SDL_AUDIODRIVER";
    std::optional<std::string> old_;
};

class Audio : public ::testing::Test {
protected:
    void TearDown() override {
        sixages::Audio::Shutdown();
        AudioClips::SetAssetsRoot("assets");
    }
};

TEST_F(Audio, HeadlessMixesOnTheDummyDriverWhateverDriverIsAsked) {
    const DriverVariable driver("no-such-driver");
    // Has to exist before Init, since it sees only lines logged during its lifetime.
    LogCapture log;
    sixages::Audio::Init(true);
    EXPECT_NE(dynamic_cast<SdlMixerAudioDevice*>(sixages::Audio::Device().get()), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Audio, AnOutputThatCannotOpenLeavesOneErrorAndSilence) {
    const DriverVariable driver("no-such-driver");
    LogCapture log;
    sixages::Audio::Init(false);
    EXPECT_NE(dynamic_cast<NullAudioDevice*>(sixages::Audio::Device().get()), nullptr);
    // Stops the test here if nothing was logged, as the next line reads the first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot open audio output"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the game runs without sound"));
}

TEST_F(Audio, ASourcePlaysAWavDecodedBySdlMixer) {
    TempAssets assets;
    assets.AddTone("Sound/Fx/collect", 0.5f);
    AudioClips::SetAssetsRoot(assets.Root());
    sixages::Audio::Init(true);
    Scene scene("audio");
    auto& source = scene.CreateObject("speaker").AddComponent<AudioSource>();

    source.SetClip(AudioClips::Load("Sound/Fx/collect"));
    // Looping keeps the half-second tone from ending by itself before IsPlaying is checked.
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, TheGamesClipsAllDecode) {
    AudioClips::SetAssetsRoot(SIXAGES_ASSETS_DIR);
    sixages::Audio::Init(true);
    int clips = 0;
    // Every regular file in the sound folder must load as a clip, so a stray file of another kind
    // fails this test.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AudioClips::SoundFolder())) {
        if (!entry.is_regular_file())
            continue;
        // Turns a file back into its resource path: Sound/Fx/collect.wav below the sound folder
        // becomes "Sound/Fx/collect". generic_string keeps forward slashes on every platform.
        auto path = std::filesystem::relative(entry.path(), AudioClips::SoundFolder()).replace_extension();
        EXPECT_NO_THROW(AudioClips::Load(path.generic_string())) << entry.path();
        ++clips;
    }
    // Without this an empty folder would pass, having tested nothing.
    EXPECT_GT(clips, 0);
}

}  // namespace
}  // namespace sixages
