/*
 * Checks how clips are found on disk, shared between callers and tied to the current audio device.
 * Each test writes tone files into a temporary assets folder, loads them by resource path and then
 * reads from the fake device which files it was asked to decode or stream. The device and the
 * assets root are process-wide settings, so the fixture sets both before each test and resets them
 * after it. The fixture has the same name as the class it tests, which is why calls to that class
 * are spelled with sixages:: in front.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "FakeAudioDevice.h"
#include "TestSounds.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"

namespace sixages {
namespace {

class AudioClips : public ::testing::Test {
protected:
    void SetUp() override {
        Audio::Use(device_);
        sixages::AudioClips::SetAssetsRoot(assets_.Root());
    }
    // Undoes the static settings so that later tests do not depend on this fixture. The root must
    // not keep pointing at the temporary folder, which is removed together with `assets_`.
    void TearDown() override {
        Audio::Shutdown();
        sixages::AudioClips::SetAssetsRoot("assets");
    }

    // Kept here as well as handed to Audio, so that a test can read the recorded files and compare
    // the device's address.
    std::shared_ptr<FakeAudioDevice> device_ = std::make_shared<FakeAudioDevice>();
    TempAssets assets_;
};

TEST_F(AudioClips, LoadsAClipByResourcePathOnceAndSharesIt) {
    const auto file = assets_.AddTone("Sound/Fx/collect", 0.1f);

    const auto clip = sixages::AudioClips::Load("Sound/Fx/collect");
    EXPECT_EQ(sixages::AudioClips::Load("Sound/Fx/collect"), clip);
    EXPECT_EQ(clip->Name(), "Sound/Fx/collect");
    EXPECT_EQ(&clip->Device(), device_.get());
    // One entry after two Load calls: the second was answered without asking the device again.
    EXPECT_EQ(device_->loaded, std::vector<std::filesystem::path>{file});
}

TEST_F(AudioClips, AStreamedClipIsOpenedAsAStreamAndKeptApartFromTheDecodedOne) {
    const auto file = assets_.AddTone("Sound/Music/ages12", 0.1f);

    const auto streamed = sixages::AudioClips::LoadStreamed("Sound/Music/ages12");
    EXPECT_EQ(sixages::AudioClips::LoadStreamed("Sound/Music/ages12"), streamed);
    EXPECT_TRUE(streamed->Streamed());
    EXPECT_EQ(device_->streamed, std::vector<std::filesystem::path>{file});
    // Has to be checked before the Load below, which does decode the same file.
    EXPECT_TRUE(device_->loaded.empty()) << "nothing decoded";

    const auto decoded = sixages::AudioClips::Load("Sound/Music/ages12");
    // The same path gives two clips, one for each way of opening it, so a caller of Load is not
    // handed a stream that was opened earlier.
    EXPECT_NE(decoded, streamed);
    EXPECT_FALSE(decoded->Streamed());
    EXPECT_THROW(sixages::AudioClips::LoadStreamed("Sound/Music/none"), std::runtime_error);
}

TEST_F(AudioClips, PrefersTheWavAndFallsBackToTheOgg) {
    const auto wav = assets_.AddTone("Sound/Ui/both", 0.1f, ".wav");
    assets_.AddTone("Sound/Ui/both", 0.1f, ".ogg");
    const auto ogg = assets_.AddTone("Sound/Ui/only", 0.1f, ".ogg");

    sixages::AudioClips::Load("Sound/Ui/both");
    sixages::AudioClips::Load("Sound/Ui/only");
    // Exactly two entries, so the .ogg beside the preferred .wav was not loaded as well.
    EXPECT_EQ(device_->loaded, (std::vector<std::filesystem::path>{wav, ogg}));
}

TEST_F(AudioClips, AMissingClipIsAnErrorNamingItsPath) {
    assets_.AddTone("Sound/Fx/collect", 0.1f);
    const std::string folder = (assets_.Root() / "sound").string();
    // Covers a file that does not exist, a folder, a path that already has its extension (which
    // would need collect.wav.wav) and an empty path.
    for (const std::string path : {"Sound/Fx/missing", "Sound/Fx", "Sound/Fx/collect.wav", ""}) {
        EXPECT_FALSE(sixages::AudioClips::Exists(path)) << path;
        // Caught by hand rather than with EXPECT_THROW so that the message can be compared.
        // ADD_FAILURE does not end the test, so the remaining paths are still tried.
        try {
            sixages::AudioClips::Load(path);
            ADD_FAILURE() << path << " loaded";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), "audio clip \"" + path + "\" not found: no " + path + ".wav or " + path +
                                        ".ogg in " + folder);
        }
    }
    // The lookup fails before the device is asked for anything.
    EXPECT_TRUE(device_->loaded.empty());
}

TEST_F(AudioClips, ANewDeviceGetsClipsOfItsOwn) {
    assets_.AddTone("Sound/Fx/collect", 0.1f);
    const auto before = sixages::AudioClips::Load("Sound/Fx/collect");
    const auto other = std::make_shared<FakeAudioDevice>();
    // Swaps the device while `before` is still held, so a clip of the old device is there to be
    // wrongly reused.
    Audio::Use(other);

    const auto after = sixages::AudioClips::Load("Sound/Fx/collect");
    EXPECT_NE(after, before);
    EXPECT_EQ(&after->Device(), other.get());
}

}  // namespace
}  // namespace sixages
