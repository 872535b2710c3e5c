/*
 * Checks which voices a source starts, stops, pauses and adjusts on its device. The tests call the
 * source and then look at the voices held by a FakeAudioDevice, where a sound lasts until it is
 * stopped, its clip is freed or the test calls Finish. Play drives the source's own clip, one
 * voice at a time, while PlayOneShot adds independent voices. The listener's pause flag is shared
 * by all sources, so the fixture clears it around each test.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "FakeAudioDevice.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace sixages {
namespace {

class AudioSource : public ::testing::Test {
protected:
    // The flag is static and would otherwise carry over from one test to the next.
    void SetUp() override { AudioListener::SetPause(false); }
    void TearDown() override { AudioListener::SetPause(false); }

    sixages::AudioSource& AddSource(const char* name = "speaker") {
        return scene_.CreateObject(name).AddComponent<sixages::AudioSource>();
    }
    std::shared_ptr<AudioClip> MakeClip(const char* name) {
        // The file need not exist, because the fake device records the path without opening it.
        return std::make_shared<AudioClip>(name, "unread.wav", device_);
    }
    // The voice started last.
    VoiceId Last() const { return device_->sounds.rbegin()->first; }
    // Throws std::out_of_range if the voice has already ended, so a test that asks about a lost
    // voice fails.
    bool Paused(VoiceId voice) const { return device_->sounds.at(voice).paused; }
    int SoundsOf(const std::shared_ptr<AudioClip>& clip) const {
        return static_cast<int>(
            std::count_if(device_->sounds.begin(), device_->sounds.end(),
                          [&clip](const auto& s) { return s.second.clip == clip->Id(); }));
    }

    // Members are built in this order and destroyed in reverse: the clips need device_ when they
    // are made, and the scene with its sources goes before the clips and the device.
    std::shared_ptr<FakeAudioDevice> device_ = std::make_shared<FakeAudioDevice>();
    std::shared_ptr<AudioClip> music_ = MakeClip("Sound/Music/theme");
    std::shared_ptr<AudioClip> chime_ = MakeClip("Sound/Fx/collect");
    Scene scene_{"audio"};
};

TEST_F(AudioSource, PlayRestartsItsClipWhilePlayOnceOverlaps) {
    sixages::AudioSource& source = AddSource();
    source.SetClip(music_);
    source.SetLoop(true);
    source.Play();
    const VoiceId first = Last();
    source.PlayOneShot(chime_);
    source.PlayOneShot(chime_);
    // The second Play replaces the first voice. Voices 1 (music), 2 and 3 (chimes) were started,
    // then 1 is dropped and 4 begins, which leaves one music and two chime sounds.
    source.Play();

    EXPECT_EQ(SoundsOf(music_), 1);
    EXPECT_EQ(SoundsOf(chime_), 2);
    EXPECT_FALSE(device_->sounds.contains(first));
    // Looping applies to the source's own clip only; one-shots from a looping source still play
    // once.
    for (const auto& [voice, sound] : device_->sounds) EXPECT_EQ(sound.loop, sound.clip == music_->Id());
}

TEST_F(AudioSource, StopSilencesEverythingItPlays) {
    sixages::AudioSource& source = AddSource();
    sixages::AudioSource& other = AddSource("other");
    source.SetClip(music_);
    source.Play();
    source.PlayOneShot(chime_);
    other.PlayOneShot(chime_);

    source.Stop();

    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(other.IsPlaying());
    // What remains is the other source's chime, although it uses the same clip as the one that was
    // stopped.
    EXPECT_EQ(device_->sounds.size(), 1u);
}

TEST_F(AudioSource, IsPlayingUntilItsLastSoundEnds) {
    sixages::AudioSource& source = AddSource();
    source.SetClip(music_);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    const VoiceId music = Last();
    source.PlayOneShot(chime_);
    const VoiceId chime = Last();

    // Ending the music alone is not enough, since the one-shot still counts.
    device_->Finish(music);
    EXPECT_TRUE(source.IsPlaying());
    device_->Finish(chime);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSource, SettingAnotherClipStopsWhatPlayStartedButNotTheOneShots) {
    sixages::AudioSource& source = AddSource();
    source.SetClip(music_);
    source.Play();
    source.PlayOneShot(chime_);

    // Setting the clip it already has must not interrupt playback, so both sounds survive.
    source.SetClip(music_);
    EXPECT_EQ(device_->sounds.size(), 2u);
    source.SetClip(MakeClip("Sound/Music/other"));
    EXPECT_EQ(SoundsOf(music_), 0);
    EXPECT_EQ(SoundsOf(chime_), 1);
}

TEST_F(AudioSource, VolumeIsClampedAndReachesSoundsAlreadyPlaying) {
    struct Case {
        float set;
        float expected;
    };
    // Values are clamped to 0 through 1: -0.5 becomes 0 and 3 becomes 1, while 0.25 is kept.
    for (const Case c : {Case{-0.5f, 0.0f}, Case{0.25f, 0.25f}, Case{1.0f, 1.0f}, Case{3.0f, 1.0f}}) {
        sixages::AudioSource& source = AddSource();
        source.SetClip(music_);
        source.Play();
        source.PlayOneShot(chime_);
        source.SetVolume(c.set);
        // Started after the change, so the loop below covers new one-shots as well as the two
        // sounds that were already playing.
        source.PlayOneShot(chime_);
        EXPECT_EQ(source.Volume(), c.expected) << c.set;
        for (const auto& [voice, sound] : device_->sounds) EXPECT_EQ(sound.volume, c.expected) << c.set;
        // All cases share one device. Sounds left over from this case would keep its volume and
        // fail the check in the next one.
        source.Stop();
    }
}

TEST_F(AudioSource, ListenerPauseHoldsEverySourceButThoseThatIgnoreIt) {
    sixages::AudioSource& music = AddSource("music");
    sixages::AudioSource& effects = AddSource("effects");
    effects.SetIgnoreListenerPause(true);
    music.SetClip(music_);
    music.Play();
    const VoiceId musicBefore = Last();
    effects.PlayOneShot(chime_);
    const VoiceId effectBefore = Last();

    AudioListener::SetPause(true);
    // A sound started during the pause is created but held, rather than dropped or played at once;
    // it is released with the others below.
    music.PlayOneShot(chime_);
    const VoiceId musicDuring = Last();
    effects.PlayOneShot(chime_);
    const VoiceId effectDuring = Last();
    EXPECT_TRUE(Paused(musicBefore));
    EXPECT_TRUE(Paused(musicDuring));
    EXPECT_FALSE(Paused(effectBefore));
    EXPECT_FALSE(Paused(effectDuring));

    AudioListener::SetPause(false);
    EXPECT_FALSE(Paused(musicBefore));
    EXPECT_FALSE(Paused(musicDuring));
    EXPECT_TRUE(music.IsPlaying());
}

// The setting acts at once on sounds already started, in both directions, while the listener stays
// paused.
TEST_F(AudioSource, ChangingIgnoreListenerPauseReleasesOrHoldsItsSounds) {
    sixages::AudioSource& source = AddSource();
    AudioListener::SetPause(true);
    source.PlayOneShot(chime_);
    EXPECT_TRUE(Paused(Last()));

    source.SetIgnoreListenerPause(true);
    EXPECT_FALSE(Paused(Last()));
    source.SetIgnoreListenerPause(false);
    EXPECT_TRUE(Paused(Last()));
}

TEST_F(AudioSource, PlaysOnlyWhileActiveAndEnabled) {
    sixages::AudioSource& source = AddSource();
    source.SetClip(music_);
    source.Play();
    source.PlayOneShot(chime_);

    source.GetSceneObject().SetActive(false);
    EXPECT_TRUE(device_->sounds.empty());
    // Calls on an inactive source are ignored without an error.
    source.Play();
    source.PlayOneShot(chime_);
    EXPECT_TRUE(device_->sounds.empty());

    source.GetSceneObject().SetActive(true);
    // Gives the disabling step below a sound to stop.
    source.Play();
    source.SetEnabled(false);
    EXPECT_TRUE(device_->sounds.empty());
}

TEST_F(AudioSource, DestroyingItStopsItsSounds) {
    sixages::AudioSource& source = AddSource();
    source.PlayOneShot(chime_);
    DestroyImmediate(source.GetSceneObject());
    EXPECT_TRUE(device_->sounds.empty());
}

// The inner catch checks the message and throws again, so that EXPECT_THROW can check the type as
// well.
TEST_F(AudioSource, PlayOnceNeedsAClip) {
    sixages::AudioSource& source = AddSource();
    EXPECT_THROW(
        {
            try {
                source.PlayOneShot(nullptr);
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "AudioSource::PlayOneShot needs a clip");
                throw;
            }
        },
        std::invalid_argument);
}

// Play and PlayOneShot are accepted on a silent device, but the source must not claim to be
// playing, or code waiting for a sound to end could wait forever.
TEST_F(AudioSource, OnADeviceWithoutSoundNothingReportsPlaying) {
    const auto silent =
        std::make_shared<AudioClip>("Sound/Fx/collect", "unread.wav", std::make_shared<NullAudioDevice>());
    sixages::AudioSource& source = AddSource();
    source.SetClip(silent);
    source.Play();
    source.PlayOneShot(silent);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace sixages
