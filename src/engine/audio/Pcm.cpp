/*
 * Converts 16-bit samples to and from floats and WAVE files. `Save` writes a fixed 44-byte header
 * followed by the samples; `Load` and `SecondsOf` expect that layout and share `ReadHeader`, which
 * throws on a file that is cut short.
 */
#include "engine/audio/Pcm.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace {

constexpr float kFullScale = 32767;

using Tag = std::array<char, 4>;

/// The start of a WAVE file, byte for byte.
struct WaveHeader {
    Tag riff = {'R', 'I', 'F', 'F'};
    uint32_t bytesToEnd = 0;
    Tag wave = {'W', 'A', 'V', 'E'};
    Tag format = {'f', 'm', 't', ' '};
    uint32_t formatBytes = 16;
    uint16_t encoding = 1;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t bytesPerFrame = 0;
    uint16_t bitsPerSample = 16;
    Tag data = {'d', 'a', 't', 'a'};
    uint32_t dataBytes = 0;
};
// The header is read and written as raw memory, so it must have no padding, and the machine must
// store the low byte first, as WAVE does.
static_assert(sizeof(WaveHeader) == 44 && std::endian::native == std::endian::little);

WaveHeader ReadHeader(std::istream& stream, const std::filesystem::path& file) {
    const WaveHeader plain;
    WaveHeader header;
    stream.read(reinterpret_cast<char*>(&header), sizeof header);
    // A byte rate of 0 is refused, as `SecondsOf` divides by it.
    const bool isPlain = stream && header.wave == plain.wave && header.data == plain.data &&
                         header.bitsPerSample == plain.bitsPerSample && header.bytesPerSecond > 0;
    // 1000 data bytes need a file of at least 1044; bytes after them are ignored.
    if (!isPlain || sizeof header + header.dataBytes > std::filesystem::file_size(file)) {
        throw std::runtime_error(file.string() + " is not a whole 16-bit WAVE file");
    }
    return header;
}

}  // namespace

Pcm Pcm::FromFloats(const std::vector<float>& samples, int rate, int channels) {
    Pcm pcm{rate, channels, std::vector<int16_t>(samples.size())};
    std::ranges::transform(samples, pcm.samples.begin(), [](float sample) {
        // 0.5 becomes 16384 and anything above 1 becomes 32767; the clamp keeps the result within
        // int16_t.
        return static_cast<int16_t>(std::lrint(std::clamp(sample, -1.0f, 1.0f) * kFullScale));
    });
    return pcm;
}

std::vector<float> Pcm::ToFloats() const {
    std::vector<float> floats(samples.size());
    std::ranges::transform(samples, floats.begin(), [](int16_t sample) { return sample / kFullScale; });
    return floats;
}

Pcm Pcm::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const WaveHeader header = ReadHeader(stream, file);
    Pcm pcm{static_cast<int>(header.rate), header.channels, std::vector<int16_t>(header.dataBytes / sizeof(int16_t))};
    // The stream stands just past the header, where the samples begin.
    stream.read(reinterpret_cast<char*>(pcm.samples.data()), pcm.samples.size() * sizeof(int16_t));
    return pcm;
}

float Pcm::SecondsOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const WaveHeader header = ReadHeader(stream, file);
    // 320000 bytes at 128000 a second, the rate of 32000 Hz stereo, last 2.5 seconds.
    return static_cast<float>(header.dataBytes) / header.bytesPerSecond;
}

void Pcm::Save(const std::filesystem::path& file) const {
    WaveHeader header;
    header.channels = channels;
    header.rate = rate;
    header.bytesPerFrame = channels * sizeof(int16_t);
    header.bytesPerSecond = rate * header.bytesPerFrame;
    header.dataBytes = samples.size() * sizeof(int16_t);
    // Counts what follows this field: 36 header bytes plus the data, so 1036 for 1000 bytes of
    // samples.
    header.bytesToEnd = sizeof header - offsetof(WaveHeader, wave) + header.dataBytes;

    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(&header), sizeof header);
    stream.write(reinterpret_cast<const char*>(samples.data()), header.dataBytes);
    // Flushed here because the stream's destructor would pass over a failed write in silence.
    if (!stream.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}
