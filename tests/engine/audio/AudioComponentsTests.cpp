/*
 * Checks that an AudioSource described in template JSON turns into a working component, and that a
 * bad clip path is caught early. A template is parsed with Read, then instantiated into a scene,
 * and the resulting source is compared with the JSON. The component types must be registered and
 * the assets root set before a template is read, which SetUp does.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FakeAudioDevice.h"
#include "TestSounds.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace sixages {
namespace {

class AudioComponents : public ::testing::Test {
protected:
    void SetUp() override {
        assets_.AddTone("Sound/Music/theme", 0.1f);
        AudioClips::SetAssetsRoot(assets_.Root());
        RegisterAudioComponents();
    }
    void TearDown() override {
        Audio::Shutdown();
        AudioClips::SetAssetsRoot("assets");
    }

    // Parses the text as if it came from speaker.json with an empty location inside it; errors
    // build their prefix from that site.
    std::shared_ptr<const Prefab> Read(const std::string& source) {
        return Prefab::Read(nlohmann::json::parse(source), TemplateSite{"speaker.json", ""}, library_);
    }

    TempAssets assets_;
    // Built from assets_, so it has to be declared after it.
    PrefabLibrary library_{assets_.Root().string()};
};

TEST_F(AudioComponents, TemplatesCarrySourcesWhoseClipsLoadOnTheDeviceInUseAtInstantiation) {
    const auto prefab = Read(R"({
        "name": "speaker",
        "components": [{"type": "AudioSource", "clip": "Sound/Music/theme", "volume": 0.4, "loop": true,
                        "ignoreListenerPause": true}]})");
    // The device is put in use only after the template was read, so a clip that belongs to it must
    // have been loaded during Instantiate.
    const auto device = std::make_shared<FakeAudioDevice>();
    Audio::Use(device);
    Scene scene("audio");
    InstantiateParams params;
    params.scene = &scene;

    const auto* source = prefab->Instantiate(params).GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_EQ(source->Clip()->Name(), "Sound/Music/theme");
    EXPECT_EQ(&source->Clip()->Device(), device.get());
    EXPECT_FLOAT_EQ(source->Volume(), 0.4f);
    EXPECT_TRUE(source->Loop());
    EXPECT_TRUE(source->IgnoreListenerPause());
}

// The path is checked while the template is read, with no device set and nothing instantiated. The
// message points at the faulty value: /components/0/clip is the clip of the first component.
TEST_F(AudioComponents, AClipThatDoesNotExistFailsTheTemplateNamingItsPath) {
    try {
        Read(R"({"name": "speaker", "components": [{"type": "AudioSource", "clip": "Sound/Music/none"}]})");
        FAIL() << "read";
    } catch (const TemplateError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "speaker.json: /components/0/clip: audio clip \"Sound/Music/none\" not found in " +
                      (assets_.Root() / "sound").string());
    }
}

}  // namespace
}  // namespace sixages
