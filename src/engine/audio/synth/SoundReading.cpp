/*
 * Builds a Sound from its JSON recipe, checking most numbers against a range as they are read. The
 * loop is read before the layers, because it decides which of them are steady. Within a layer the
 * wave comes first, since the default pitch and envelope depend on it. Notes come from speech, a
 * written tune or plain repeats, in that order of preference.
 */
#include <fmt/core.h>

#include <stdexcept>

#include "engine/audio/synth/Notation.h"
#include "engine/audio/synth/Sound.h"
#include "engine/core/Json.h"

namespace {

using Wave = SoundLayer::Wave;
using Filter = SoundLayer::Filter;

// The voice is absent, as ReadWave chooses it by the presence of "say" and not by name.
constexpr std::pair<std::string_view, Wave> kWaves[] = {
    {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square},
    {"saw", Wave::Saw},   {"noise", Wave::Noise},
};

constexpr std::pair<std::string_view, Filter> kFilters[] = {
    {"lowpass", Filter::LowPass},
    {"bandpass", Filter::BandPass},
    {"highpass", Filter::HighPass},
};

constexpr float kConcertPitch = 440;
constexpr float kShortest = 0.001f;
constexpr float kLongest = 30;

float ReadBetween(const Json& json, float least, float most) {
    const float number = json.AsFloat();
    // Both bounds are allowed values.
    if (number < least || number > most) {
        json.Fail(fmt::format("must be from {} to {}", least, most));
    }
    return number;
}

// The fallback is returned as it is, without a check against the range.
float ReadBetween(const Json& json, std::string_view key, float fallback, float least, float most) {
    return json.Has(key) ? ReadBetween(json[key], least, most) : fallback;
}

Sweep ReadSweep(const Json& json) {
    Sweep sweep;
    // A single number is treated as a list of one, which makes a constant sweep. The lower bound
    // of 1 Hz matters: Sweep::At divides one point by another.
    for (const Json& point : json.Count() > 0 ? json.Items() : Json::Array{json}) {
        sweep.hertz.push_back(ReadBetween(point, 1, Sound::kRate));
    }
    return sweep;
}

Wobble ReadWobble(const Json& json, std::string_view key) {
    const Vec2 pair = json.Vec2Or(key, Vec2(0));
    return {pair.x, pair.y};
}

Wave ReadWave(const Json& json) {
    // Speech takes precedence, so "wave" is not looked at when both are given.
    if (json.Has("say")) {
        return Wave::Voice;
    }
    for (const auto& [name, wave] : kWaves) {
        if (json["wave"].AsString() == name) {
            return wave;
        }
    }
    // Fail must not return, as there is no wave to give back after it.
    json["wave"].Fail("must be sine, triangle, square, saw or noise");
}

void ReadFilter(const Json& json, SoundLayer& layer) {
    for (const auto& [key, filter] : kFilters) {
        if (!json.Has(key)) {
            continue;
        }
        // The filter is still None when the first key is found, so only a second one fails.
        if (layer.filter != Filter::None) {
            json.Fail("a layer takes one filter");
        }
        layer.filter = filter;
        layer.cutoff = ReadSweep(json[key]);
    }
    layer.resonance = ReadBetween(json, "resonance", layer.resonance, 0.1f, 50);
}

std::vector<SoundNote> ReadNotes(const Json& json) {
    const float step = ReadBetween(json, "step", 0.1f, kShortest, kLongest);
    try {
        if (json.Has("say")) {
            return Notation::ReadSpeech(json["say"].AsString(), step);
        }
        if (json.Has("notes")) {
            const float length = ReadBetween(json, "length", step, kShortest, kLongest);
            return Notation::ReadTune(json["notes"].AsString(), step, length);
        }
    } catch (const std::invalid_argument& error) {
        // Notation knows nothing of JSON, so its complaint is passed on as a failure of this
        // layer.
        json.Fail(error.what());
    }
    // Plain repeats have no fallback for the length, whereas a written tune falls back to the
    // step.
    const float length = ReadBetween(json["length"], kShortest, kLongest);
    const float climb = json.FloatOr("climb", 0);
    std::vector<SoundNote> notes;
    for (int i = 0; i < json.IntOr("repeat", 1); ++i) {
        // With a repeat of 3, a step of 0.1 and a climb of 2, notes start at 0, 0.1 and 0.2
        // seconds, at 0, 2 and 4 semitones.
        notes.push_back({.start = i * step, .length = length, .semitones = i * climb});
    }
    return notes;
}

void ReadEnvelope(const Json& json, SoundLayer& layer) {
    const bool isSpoken = layer.wave == Wave::Voice;
    // Without settings of its own, a spoken layer starts more softly than others and holds its
    // volume through about half of each syllable.
    layer.attack = ReadBetween(json, "attack", isSpoken ? 0.012f : layer.attack, kShortest, kLongest);
    layer.hold = ReadBetween(json, "hold", isSpoken ? 0.55f : layer.hold, 0, 1);
    layer.fade = ReadBetween(json, "fade", isSpoken ? 1 : layer.fade, 0.1f, 20);
}

SoundLayer ReadLayer(const Json& json, std::optional<float> loop) {
    json.AllowOnly({"wave",    "pitch", "length",  "at",     "gain",     "notes",    "say",
                    "repeat",  "climb", "step",    "attack", "hold",     "fade",     "vibrato",
                    "tremolo", "ring",  "lowpass", "drive",  "bandpass", "highpass", "resonance"});
    SoundLayer layer;
    layer.wave = ReadWave(json);
    // At the sample rate noise draws a new value for every sample, which makes it white. Tones
    // start from A4, so that note names sound as written.
    layer.pitch = {{layer.wave == Wave::Noise ? Sound::kRate : kConcertPitch}};
    if (json.Has("pitch")) {
        layer.pitch = ReadSweep(json["pitch"]);
    }
    // A layer in a loop is steady unless something gives it an end or notes of its own.
    layer.isSteady = loop && !json.Has("length") && !json.Has("notes") && !json.Has("say");
    // The one note outlasts the loop by the overlap: 2.05 seconds for a loop of 2. FoldIntoLoop
    // later lays that fading tail over the fading start.
    layer.notes = layer.isSteady ? std::vector{SoundNote{.length = *loop + Sound::kLoopOverlap}} : ReadNotes(json);
    layer.at = ReadBetween(json, "at", 0, 0, kLongest);
    layer.gain = json.FloatOr("gain", 1);
    layer.vibrato = ReadWobble(json, "vibrato");
    layer.tremolo = ReadWobble(json, "tremolo");
    const Vec2 ring = json.Vec2Or("ring", Vec2(0));
    layer.ringRatio = ring.x;
    layer.ringDepth = ring.y;
    layer.drive = ReadBetween(json, "drive", 0, 0, 100);
    ReadEnvelope(json, layer);
    ReadFilter(json, layer);
    return layer;
}

}  // namespace

Sound Sound::FromJson(const Json& json) {
    json.AllowOnly({"layers", "level", "loop", "echo"});
    Sound sound;
    sound.level = ReadBetween(json, "level", 0, -30, 6);
    if (json.Has("loop")) {
        // The least length leaves room for the fades at both ends, and keeps the loop from being
        // empty when the sound is folded.
        sound.loop = ReadBetween(json["loop"], 2 * kLoopOverlap, kLongest);
    }
    if (const Json* echo = json.Find("echo")) {
        sound.echoDelay = ReadBetween((*echo)[0], kShortest, 1);
        // Feedback must stay below 1 for the echoes to die away, and RingingSeconds divides by its
        // logarithm.
        sound.echoFeedback = ReadBetween((*echo)[1], 0, 0.8f);
    }
    for (const Json& layer : json["layers"].Items()) {
        sound.layers.push_back(ReadLayer(layer, sound.loop));
    }
    return sound;
}
