#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads what the movie decoder needs of an MP4 file: its tracks, how each is coded, and where and when each sample
/// lies. The bytes come from outside, so every size and place is checked against what holds it. The decoders' module
/// builds this file too, so it uses nothing but the standard library.
namespace Mp4 {

/// A damaged or hostile file may claim pictures of any size and sound of any length; what lies beyond these, 4K and
/// two minutes, is not shown or heard.
constexpr unsigned kLargestPicture = 3840 * 2160;
constexpr double kLongestSound = 120;  // seconds

/// One picture or one packet of sound; it views the bytes that were read.
struct Sample {
    std::string_view data;
    uint64_t time = 0;  // in the track's ticks
};

struct Track {
    std::string codec;        // the four letters of its sample description, as "av01" or "Opus"
    std::string_view config;  // the contents of the codec's own box in it ("av1C", "dOps"); empty for others
    uint32_t ticksPerSecond = 0;
    int width = 0;  // in pixels; zero for sound
    int height = 0;
    /// In order of time. A file that was cut short keeps those that it still holds whole.
    std::vector<Sample> samples;

    double SecondsOf(const Sample& sample) const { return static_cast<double>(sample.time) / ticksPerSecond; }
};

struct File {
    double seconds = 0;
    std::vector<Track> tracks;

    /// The first track of that codec, or null.
    const Track* Find(std::string_view codec) const;
};

/// Nothing when the bytes hold no movie header, or a damaged one.
std::optional<File> Read(std::string_view bytes);

/// How an Opus track is to be decoded.
struct OpusSetup {
    int channels = 0;
    int preSkip = 0;  // samples at 48 kHz that the encoder put before the sound
    int gain = 0;     // in 1/256 dB
};

/// Reads the setup of an Opus track ("dOps"). Nothing for one that is damaged, or that needs more than one stream
/// (a channel mapping other than mono or stereo).
std::optional<OpusSetup> ReadOpusSetup(std::string_view config);

}  // namespace Mp4
