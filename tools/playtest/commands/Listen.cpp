#include <cmath>
#include <optional>

#include "engine/audio/Audio.h"
#include "engine/audio/Pcm.h"
#include "engine/audio/synth/Mastering.h"
#include "playtest/Registry.h"
#include "playtest/bot/Bot.h"

namespace {

/// A frame of a movie, which also holds a whole number of samples.
constexpr float kMovieFrame = 1.0f / 25;

/// In place of a file: keep what is heard for `heard` alone.
constexpr std::string_view kNoFile = "-";

/// What the last `listen` heard, for `heard` to measure.
std::vector<float> lastHeard;
/// The clips that began to sound since the `listen` before it, and so were first heard in the last.
std::vector<std::string> lastStarted;

float Decibels(float amplitude) {
    constexpr float kSilence = -120;
    return amplitude > 0 ? 20 * std::log10(amplitude) : kSilence;
}

/// Plays on and writes what is heard into a WAVE file. Only sounds that start after the mixer opens are heard. With
/// "--bot" the bot plays meanwhile, in the game's own frames, so that a fight is heard as it is fought.
void Listen(Playtest& game, Arguments& arguments) {
    const float seconds = arguments.Number("SECONDS");
    const std::string file = arguments.Word("FILE");
    const bool isPlayed = arguments.Flag("--bot");
    if (!Audio::IsOpen()) {
        Audio::OpenLoopback();
    }
    std::optional<Bot> bot;
    if (isPlayed) {
        bot.emplace(game);
    }
    bool isBotPlaying = isPlayed;
    const float frame = isPlayed ? Playtest::kFrame : kMovieFrame;
    std::vector<float> heard;
    const auto frames = std::lround(seconds / frame);
    for (long played = 0; played < frames; ++played) {
        if (isBotPlaying) {
            isBotPlaying = !bot->Play(frame);
        } else {
            game.RunFrame(frame);
        }
        const std::vector<float> part = Audio::Listen(frame);
        heard.insert(heard.end(), part.begin(), part.end());
    }
    if (file != kNoFile) {
        Pcm::FromFloats(heard, Audio::kListeningRate, 2).Save(file);
    }
    lastHeard = std::move(heard);
    lastStarted = Audio::TakeStartedClips();
}

/// The peak, or the loudness over the whole, of what the last `listen` heard, in decibels below full scale; or the
/// clips that began in it, each as often as it began.
Json Heard(Playtest&, Arguments& arguments) {
    const std::string figure = arguments.Word("peak|loudness|sounds");
    if (figure == "peak") {
        return Decibels(Mastering::Peak(lastHeard));
    }
    if (figure == "loudness") {
        return Decibels(Mastering::Loudness(lastHeard, std::max<size_t>(lastHeard.size(), 1)));
    }
    if (figure == "sounds") {
        Json sounds = Json::MakeArray();
        for (const std::string& clip : lastStarted) {
            sounds.Add(clip);
        }
        return sounds;
    }
    throw std::invalid_argument("heard gives the peak, the loudness or the sounds, not " + figure);
}

const Command kListen("listen SECONDS FILE [--bot]",
                      "run frames for that long, and write the mix into a WAVE file (- for none); with --bot the bot "
                      "plays meanwhile",
                      Listen);
const Command kHeard("heard peak|loudness|sounds",
                     "of the mix that the last listen heard, in decibels below full scale; or the clips that began to "
                     "sound in it",
                     Heard);

}  // namespace
