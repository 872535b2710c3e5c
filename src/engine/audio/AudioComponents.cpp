// A template's clip is checked when the template is read, so a wrong path fails at load with the file and
// JSON path, but it is loaded only when an instance is made: by then Audio::Init has picked the device.
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"

namespace sixages {

template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
    static Decoded<std::shared_ptr<AudioClip>> Read(const nlohmann::json& j, const TemplateSite& site,
                                                    TemplateLoadState&) {
        if (!j.is_string())
            detail::FailType(site, "the resource path of an audio clip");
        std::string path = j.get<std::string>();
        if (!AudioClips::Exists(path)) {
            site.Fail("audio clip \"" + path + "\" not found in " + AudioClips::SoundFolder().string());
        }
        return [path = std::move(path)](const IObjectLookup&) { return AudioClips::Load(path); };
    }
};

void RegisterAudioComponents() {
    ComponentRegistry::Main()
        .Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::SetClip)
        .Field("volume", &AudioSource::SetVolume)
        .Field("loop", &AudioSource::SetLoop)
        .Field("ignoreListenerPause", &AudioSource::SetIgnoreListenerPause);
}

}  // namespace sixages
