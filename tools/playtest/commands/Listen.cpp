#include <cmath>
#include <optional>

#include "engine/audio/Audio.h"
#include "engine/audio/Pcm.h"
#include "playtest/Registry.h"
#include "playtest/bot/Bot.h"

namespace {

/// A frame of a movie, which also holds a whole number of samples.
constexpr float kMovieFrame = 1.0f / 25;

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
    Pcm::FromFloats(heard, Audio::kListeningRate, 2).Save(file);
}

const Command kListen(
    "listen SECONDS FILE [--bot]",
    "run frames for that long, and write the mix into a WAVE file; with --bot the bot plays meanwhile", Listen);

}  // namespace
