/*
 * Finds sounds by name and shares their data among clips. `Load` checks that the content exists,
 * notes the length and how to get the samples, and caches the clip; `Samples` later reads a tune's
 * WAVE file or synthesises an effect. The "music/" prefix is what tells the two apart throughout.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/audio/synth/Sound.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"

struct AudioClip::Data {
    std::string name;
    float length = 0;
    Sound sound;       // of an effect
    std::string file;  // of a tune, as the build rendered it
};

namespace {

const std::string kMusicPrefix = "music/";
const std::string kSoundPrefix = "sounds/";

std::map<std::string, AudioClip, std::less<>> loadedClips;

const ContentCheck soundCheck("sounds", ".json", [](const std::string& name) { AudioClip::Load(name); });
// `Load` knows a tune by its prefix, which the checked name lacks.
const ContentCheck musicCheck("music", ".abc", [](const std::string& name) { AudioClip::Load(kMusicPrefix + name); });

bool Exists(const std::string& name) {
    if (name.starts_with(kMusicPrefix)) {
        return Content::Locate(name + ".wav").has_value();
    }
    return Content::HasDocument(kSoundPrefix + name);
}

}  // namespace

AudioClip AudioClip::Load(std::string_view name) {
    if (const auto loaded = loadedClips.find(name); loaded != loadedClips.end()) {
        return loaded->second;
    }
    Data data{.name = std::string(name)};
    if (!Exists(data.name)) {
        throw ContentError("there is no sound \"" + data.name + "\"");
    }
    if (name.starts_with(kMusicPrefix)) {
        data.file = *Content::Locate(data.name + ".wav");
        data.length = Pcm::SecondsOf(data.file);
    } else {
        data.sound = Sound::FromJson(Content::Document(kSoundPrefix + data.name));
        data.length = data.sound.Seconds();
    }
    // Added only after the loading has succeeded, so a faulty file leaves no empty clip behind and
    // throws again next time.
    AudioClip& clip = loadedClips[data.name];
    clip.data = std::make_shared<const Data>(std::move(data));
    return clip;
}

AudioClip AudioClip::FromJson(const Json& json) {
    if (json.IsNull()) {
        return {};
    }
    const std::string& name = json.AsString();
    try {
        return Load(name);
    } catch (const ContentError& error) {
        json.Fail(error.what());
    }
}

Json AudioClip::ToJson() const {
    return data ? Json(data->name) : Json();
}

// The view points into the shared data, and holds only while a clip with that data, or the cache,
// is left.
std::string_view AudioClip::Name() const {
    return data ? data->name : std::string_view();
}

float AudioClip::Length() const {
    return data ? data->length : 0;
}

bool AudioClip::IsMusic() const {
    return Name().starts_with(kMusicPrefix);
}

Pcm AudioClip::Samples() const {
    if (!data) {
        return {};
    }
    return IsMusic() ? Pcm::Load(data->file) : data->sound.Synthesise();
}

// Clips already handed out keep their data and still equal a newly loaded one, as names are
// compared.
void AudioClip::ForgetAll() {
    loadedClips.clear();
}
