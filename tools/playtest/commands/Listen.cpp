#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/Pcm.h"
#include "playtest/Registry.h"

namespace {

/// A frame of a movie, which also holds a whole number of samples.
constexpr float kMovieFrame = 1.0f / 25;

/// Plays on and writes what is heard into a WAVE file. Only sounds that start after the mixer opens are heard.
void Listen(Playtest& game, Arguments& arguments) {
    const float seconds = arguments.Number("SECONDS");
    const std::string file = arguments.Word("FILE");
    if (!Audio::IsOpen()) {
        Audio::OpenLoopback();
    }
    std::vector<float> heard;
    const auto frames = std::lround(seconds / kMovieFrame);
    for (long frame = 0; frame < frames; ++frame) {
        game.RunFrame(kMovieFrame);
        const std::vector<float> part = Audio::Listen(kMovieFrame);
        heard.insert(heard.end(), part.begin(), part.end());
    }
    Pcm::FromFloats(heard, Audio::kListeningRate, 2).Save(file);
}

const Command kListen("listen SECONDS FILE", "run frames of 1/25 s for that long, and write the mix into a WAVE file",
                      Listen);

}  // namespace
