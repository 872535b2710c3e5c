/*
 * Runs the real SDL_mixer device on a short tone written to a temporary folder and checks the life
 * of its voices through IsPlaying. Clips are loaded or opened as streams, played, and then
 * stopped, paused or freed, with attention to voice ids that are no longer valid. Decoded clips
 * can sound side by side up to a fixed number of voices, while streams replace one another. The
 * fixture shares its name with the class it tests, so the class is written with sixages:: in
 * front.
 */
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestSounds.h"
#include "engine/audio/SdlMixerAudioDevice.h"

namespace sixages {
namespace {

// The sounds looked at here loop, so none ends by itself while a test looks at it.
class SdlMixerAudioDevice : public ::testing::Test {
protected:
    // Members are built before this body runs, so the temporary folder already exists when the
    // tone is written into it.
    SdlMixerAudioDevice() { WriteToneWav(assets_.Root() / "tone.wav", 0.5f); }

    ClipId LoadTone() { return device_.LoadClip(assets_.Root() / "tone.wav"); }

    TempAssets assets_;
    // Declared after `assets_` so that it is destroyed first: the device lets go of its clips and
    // streams before the folder with their files is removed.
    sixages::SdlMixerAudioDevice device_{true};
};

TEST_F(SdlMixerAudioDevice, DecodesAWavAndPlaysItUntilStopped) {
    // The last two arguments of Play are `loop` and `paused`. Looping matters here, because a
    // half-second tone played once could end before the check.
    const VoiceId voice = device_.Play(LoadTone(), 0.5f, true, false);
    ASSERT_NE(voice, kNoVoice);
    EXPECT_TRUE(device_.IsPlaying(voice));

    device_.Stop(voice);
    EXPECT_FALSE(device_.IsPlaying(voice));
}

// Covers both ways into the paused state, starting paused and being paused later. IsPlaying means
// that the voice has not ended, not that it can be heard.
TEST_F(SdlMixerAudioDevice, APausedVoiceStillCountsAsPlaying) {
    const ClipId tone = LoadTone();
    const VoiceId startedPaused = device_.Play(tone, 1.0f, true, true);
    const VoiceId pausedLater = device_.Play(tone, 1.0f, true, false);
    device_.SetPaused(pausedLater, true);
    EXPECT_TRUE(device_.IsPlaying(startedPaused));
    EXPECT_TRUE(device_.IsPlaying(pausedLater));

    device_.SetPaused(startedPaused, false);
    EXPECT_TRUE(device_.IsPlaying(startedPaused));
}

TEST_F(SdlMixerAudioDevice, AVoiceThatEndedCannotSteerALaterSound) {
    const ClipId tone = LoadTone();
    const VoiceId old = device_.Play(tone, 1.0f, true, false);
    device_.Stop(old);
    const VoiceId later = device_.Play(tone, 1.0f, true, false);

    // The stopped voice leaves room that `later` may now be using. Calls with the old id must find
    // nothing, or they would act on a sound that belongs to somebody else.
    device_.Stop(old);
    device_.SetPaused(old, true);
    EXPECT_NE(later, old);
    EXPECT_TRUE(device_.IsPlaying(later));
    EXPECT_FALSE(device_.IsPlaying(old));
}

TEST_F(SdlMixerAudioDevice, RunsOutOfVoicesRatherThanCuttingSoundsOff) {
    const ClipId tone = LoadTone();
    std::vector<VoiceId> voices;
    for (int i = 0; i < sixages::SdlMixerAudioDevice::kVoices; ++i)
        voices.push_back(device_.Play(tone, 1.0f, true, false));

    // With kVoices sounds looping, one more is refused with kNoVoice instead of taking the place
    // of a running one.
    EXPECT_EQ(device_.Play(tone, 1.0f, true, false), kNoVoice);
    for (const VoiceId voice : voices) EXPECT_TRUE(device_.IsPlaying(voice));
    device_.Stop(voices.front());
    // Stopping one voice makes room for exactly this new one.
    EXPECT_NE(device_.Play(tone, 1.0f, false, false), kNoVoice);
}

TEST_F(SdlMixerAudioDevice, FreeingAClipStopsItsVoices) {
    const ClipId tone = LoadTone();
    const VoiceId voice = device_.Play(tone, 1.0f, true, false);
    device_.FreeClip(tone);
    EXPECT_FALSE(device_.IsPlaying(voice));
    // A freed clip id is an error in Play, unlike a stale voice id, which Stop and SetPaused
    // ignore.
    EXPECT_THROW(device_.Play(tone, 1.0f, false, false), std::out_of_range);
}

TEST_F(SdlMixerAudioDevice, AStreamedClipPlaysPausesAndStopsBesideDecodedOnes) {
    const ClipId music = device_.LoadStream(assets_.Root() / "tone.wav");
    const VoiceId effect = device_.Play(LoadTone(), 1.0f, true, false);
    const VoiceId track = device_.Play(music, 0.5f, true, true);
    ASSERT_NE(track, kNoVoice);
    EXPECT_NE(track, effect);
    EXPECT_TRUE(device_.IsPlaying(track));  // held paused from the start

    device_.SetPaused(track, false);
    device_.SetVolume(track, 1.0f);
    EXPECT_TRUE(device_.IsPlaying(track));
    // Stopping the decoded sound must leave the stream running, as the two are controlled
    // separately.
    device_.Stop(effect);
    EXPECT_TRUE(device_.IsPlaying(track));
    device_.Stop(track);
    EXPECT_FALSE(device_.IsPlaying(track));
}

TEST_F(SdlMixerAudioDevice, OneStreamSoundsAtATimeAndFreeingItStopsIt) {
    const ClipId first = device_.LoadStream(assets_.Root() / "tone.wav");
    const ClipId second = device_.LoadStream(assets_.Root() / "tone.wav");
    const VoiceId old = device_.Play(first, 1.0f, true, false);
    // Starting the second stream ends the first, even though the first was looping and nobody
    // stopped it.
    const VoiceId now = device_.Play(second, 1.0f, true, false);
    EXPECT_FALSE(device_.IsPlaying(old));
    EXPECT_TRUE(device_.IsPlaying(now));
    device_.Stop(old);  // stale: leaves the later stream alone
    EXPECT_TRUE(device_.IsPlaying(now));

    // `first` no longer sounds, so freeing it must not silence the stream that took its place;
    // freeing `second` does.
    device_.FreeClip(first);
    EXPECT_TRUE(device_.IsPlaying(now));
    device_.FreeClip(second);
    EXPECT_FALSE(device_.IsPlaying(now));
    EXPECT_THROW(device_.Play(second, 1.0f, false, false), std::out_of_range);
}

TEST_F(SdlMixerAudioDevice, AFileThatIsNotSoundFailsNamingTheFile) {
    const auto file = assets_.Root() / "notes.wav";
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the device reads it.
    std::ofstream(file) << "not a sound at all";
    try {
        device_.LoadClip(file);
        FAIL() << "decoded";
    } catch (const std::runtime_error& error) {
        // Just the start is compared, because what follows the colon is the reason for the failure
        // and not fixed by this test. Decoding and opening a stream have different wording, so
        // each is checked by itself.
        EXPECT_THAT(error.what(), ::testing::StartsWith("cannot decode sound file " + file.string() + ": "));
    }
    try {
        device_.LoadStream(file);
        FAIL() << "opened";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), ::testing::StartsWith("cannot open sound file " + file.string() + ": "));
    }
}

}  // namespace
}  // namespace sixages
