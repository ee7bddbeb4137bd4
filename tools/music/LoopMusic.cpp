// loop_music TAKE.wav MICROSECONDS LOOP.wav: turns one performance of a score into a seamless loop at the music's
// level.

#include <cmath>
#include <iostream>
#include <string>

#include "engine/audio/Pcm.h"
#include "engine/audio/synth/Mastering.h"

namespace {

Pcm MakeLoop(const Pcm& take, double seconds) {
    std::vector<float> samples = take.ToFloats();
    Mastering::FoldIntoLoop(samples, std::lround(seconds * take.rate) * take.channels);
    Mastering::MatchLevel(samples, Mastering::kMusicLoudnessSeconds * take.rate * take.channels,
                          Mastering::kMusicLoudness);
    return Pcm::FromFloats(samples, take.rate, take.channels);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: loop_music TAKE.wav MICROSECONDS LOOP.wav\n";
        return 2;
    }
    try {
        MakeLoop(Pcm::Load(argv[1]), std::stod(argv[2]) / 1e6).Save(argv[3]);
    } catch (const std::exception& error) {
        std::cerr << "loop_music: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
