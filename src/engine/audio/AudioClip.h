#pragma once

#include <memory>
#include <string>
#include <string_view>

class Json;
struct Pcm;

/// A sound effect or a tune. Cheap to copy; two clips are equal when they have the same name. An empty clip is silent.
class AudioClip {
public:
    AudioClip() = default;

    /// "ui/click" is content/sounds/ui/click.json; "music/menu" is content/music/menu.abc. Throws a ContentError on a
    /// missing or faulty file. Nothing is synthesised until the clip is heard.
    static AudioClip Load(std::string_view name);

    /// A name, or null for the empty clip.
    static AudioClip FromJson(const Json& json);
    Json ToJson() const;

    std::string_view Name() const;
    /// In seconds.
    float Length() const;
    bool IsMusic() const;

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const AudioClip& other) const { return Name() == other.Name(); }

    /// Synthesises or reads the whole clip, anew on each call.
    Pcm Samples() const;

    /// For the engine's shutdown.
    static void ForgetAll();

private:
    struct Data;
    std::shared_ptr<const Data> data;
};
