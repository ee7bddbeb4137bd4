/*
 * Feeds the track's packets in order to one libopus decoder, which carries its state from packet
 * to packet, and joins the results in one interleaved buffer. Decoding ends early at a packet
 * libopus refuses or at the sample cap. The lead-in is cut last, so it counts towards that cap.
 */
#include "engine/audio/movie/module/OpusSound.h"

#include <algorithm>
#include <memory>

#include <opus.h>

namespace {

constexpr int kRate = 48000;
constexpr int kChannels = 2;
constexpr int kLongestPacket = kRate * 120 / 1000;
/// A packet of a byte decodes to as much as 120 ms, so the file's size does not bound the sound.
constexpr size_t kMostSamples = static_cast<size_t>(Mp4::kLongestSound * kRate) * kChannels;

using Decoder = std::unique_ptr<OpusDecoder, decltype(&opus_decoder_destroy)>;

/// Mono tracks are decoded to both channels.
Decoder NewDecoder(const Mp4::OpusSetup& setup) {
    int error = OPUS_OK;
    Decoder decoder(opus_decoder_create(kRate, kChannels, &error), opus_decoder_destroy);
    if (error != OPUS_OK) {
        return Decoder(nullptr, opus_decoder_destroy);
    }
    // libopus takes this gain in 1/256 dB and applies it while decoding.
    opus_decoder_ctl(decoder.get(), OPUS_SET_GAIN(setup.gain));
    return decoder;
}

}  // namespace

Pcm DecodeOpus(const Mp4::Track* track) {
    Pcm sound{.rate = kRate, .channels = kChannels, .samples = {}};
    const std::optional<Mp4::OpusSetup> setup = track ? Mp4::ReadOpusSetup(track->config) : std::nullopt;
    const Decoder decoder = setup ? NewDecoder(*setup) : Decoder(nullptr, opus_decoder_destroy);
    if (!decoder) {
        return sound;
    }
    std::vector<opus_int16> packet(static_cast<size_t>(kLongestPacket) * kChannels);
    for (const Mp4::Sample& sample : track->samples) {
        const int frames = opus_decode(decoder.get(), reinterpret_cast<const unsigned char*>(sample.data.data()),
                                       static_cast<opus_int32>(sample.data.size()), packet.data(), kLongestPacket, 0);
        if (frames < 0) {
            break;
        }
        // libopus counts frames per channel, so a 20 ms packet gives 960 frames and 1920 samples.
        // The subtraction cannot wrap, because the loop ends once the cap is reached.
        const size_t kept =
            std::min<size_t>(static_cast<size_t>(frames) * kChannels, kMostSamples - sound.samples.size());
        sound.samples.insert(sound.samples.end(), packet.begin(), packet.begin() + static_cast<std::ptrdiff_t>(kept));
        if (sound.samples.size() == kMostSamples) {
            break;
        }
    }
    // The skip counts frames too: 312 of them are 624 samples. A sound shorter than its lead-in
    // becomes empty.
    const size_t leadIn = std::min(sound.samples.size(), static_cast<size_t>(setup->preSkip) * kChannels);
    sound.samples.erase(sound.samples.begin(), sound.samples.begin() + static_cast<std::ptrdiff_t>(leadIn));
    return sound;
}
