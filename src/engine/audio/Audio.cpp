/*
 * Runs the OpenAL mixer behind both the `Audio` functions and `Playback`. A `Playback` owns a
 * `Channel`, which owns one source and shares a `Buffer` of samples; dropping it while it sounds
 * hands source and buffer to `fadingSources`, and `Audio::EndFrame` deletes them later. The state
 * is kept in file-wide variables, with a non-null `device` as the sign that the mixer is open. AL
 * calls need the current context, so playbacks must be gone before `Audio::Close`.
 */
#include "engine/audio/Audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Pcm.h"
#include "engine/audio/Playback.h"
#include "engine/platform/QuietStandardError.h"

namespace {

/// Samples that the mixer holds.
class Buffer {
public:
    // AL copies the samples, so `pcm` may go afterwards. Any channel count other than 1 is
    // uploaded as stereo.
    explicit Buffer(const Pcm& pcm) {
        alGenBuffers(1, &id);
        alBufferData(id, pcm.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.samples.data(),
                     static_cast<ALsizei>(pcm.samples.size() * sizeof(int16_t)), pcm.rate);
    }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &id); }

    ALuint id = 0;
};

/// A sound that is cut short is faded out over the mixer's next update, not stopped dead, which clicks. Its source
/// is let go once the mixer has gone on far enough past that.
struct FadingSource {
    ALuint source = 0;
    std::shared_ptr<Buffer> buffer;  // in use until then
    ALCint64SOFT gone = 0;           // the mixer's clock, in nanoseconds
};

/// Longer than any update of the mixer.
constexpr ALCint64SOFT kFadeNanoseconds = 100'000'000;

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
float masterVolume = 1;
bool isDevicePaused = false;
bool isLoopback = false;
std::vector<std::string> startedClips;
std::vector<ALuint> liveSources;
std::vector<FadingSource> fadingSources;
std::map<std::string, std::shared_ptr<Buffer>> effectBuffers;

// Takes over `opened`. `device` is set only once there is a context, so a failure leaves the mixer
// closed. Callers give attribute pairs without the closing 0, which is added here.
void Open(ALCdevice* opened, std::vector<ALCint> attributes) {
    if (!opened) {
        return;
    }
    // The limiter keeps a pile of explosions from clipping.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    context = alcCreateContext(opened, attributes.data());
    if (!context) {
        alcCloseDevice(opened);
        return;
    }
    device = opened;
    alcMakeContextCurrent(context);
    // A volume set while closed was only stored, and reaches the listener now. `device` must be
    // set by this point, as `SetMasterVolume` checks it.
    Audio::SetMasterVolume(masterVolume);
}

/// Effects are small and kept; a tune takes megabytes, and is held only while it plays.
std::shared_ptr<Buffer> BufferOf(const AudioClip& clip) {
    if (clip.IsMusic()) {
        return std::make_shared<Buffer>(clip.Samples());
    }
    std::shared_ptr<Buffer>& buffer = effectBuffers[std::string(clip.Name())];
    if (!buffer) {
        buffer = std::make_shared<Buffer>(clip.Samples());
    }
    return buffer;
}

ALint StateOf(ALuint source) {
    // Left as it is when the query fails, so a channel that got no source counts as stopped.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

/// How far the mixer has got: it runs on while nothing is heard, and stands while the device is paused.
ALCint64SOFT MixerClock() {
    ALCint64SOFT clock = 0;
    alcGetInteger64vSOFT(device, ALC_DEVICE_CLOCK_SOFT, 1, &clock);
    return clock;
}

void DeleteSource(ALuint source) {
    std::erase(liveSources, source);
    alDeleteSources(1, &source);
}

// A cut at clock 2,000,000,000 gives a `gone` of 2,100,000,000. The source is kept at gain 0 until
// then, and its buffer with it, because AL refuses to delete a buffer that a source still uses.
void FadeOut(ALuint source, std::shared_ptr<Buffer> buffer) {
    alSourcef(source, AL_GAIN, 0);
    fadingSources.push_back({source, std::move(buffer), MixerClock() + kFadeNanoseconds});
}

void LetGoOfFadedSources(bool isClosing) {
    if (fadingSources.empty()) {
        return;
    }
    const ALCint64SOFT now = isClosing ? std::numeric_limits<ALCint64SOFT>::max() : MixerClock();
    std::erase_if(fadingSources, [now](const FadingSource& fading) {
        if (now < fading.gone) {
            return false;
        }
        // Before the entry is erased, since that may drop the last hold on the buffer.
        DeleteSource(fading.source);
        return true;
    });
}

}  // namespace

void Audio::OpenDevice() {
    const QuietStandardError quiet;
    Open(alcOpenDevice(nullptr), {});
}

// Unlike `OpenDevice` this throws on failure. The stereo float format must match the buffer that
// `Listen` lays out.
void Audio::OpenLoopback() {
    Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                              ALC_FLOAT_SOFT, ALC_FREQUENCY, kListeningRate});
    if (!IsOpen()) {
        throw std::runtime_error("cannot open the loopback sound device");
    }
    isLoopback = true;
}

// Half a second is 16000 frames, hence 32000 floats. Needs the loopback device, whose mix moves on
// only by these calls.
std::vector<float> Audio::Listen(float seconds) {
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * kListeningRate));
    std::vector<float> mix(2 * frames);
    alcRenderSamplesSOFT(device, mix.data(), frames);
    return mix;
}

std::vector<std::string> Audio::TakeStartedClips() {
    return std::exchange(startedClips, {});
}

bool Audio::IsOpen() {
    return device != nullptr;
}

void Audio::EndFrame() {
    if (IsOpen()) {
        LetGoOfFadedSources(false);
    }
}

void Audio::SetMasterVolume(float volume) {
    masterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (IsOpen()) {
        alListenerf(AL_GAIN, masterVolume);
    }
}

void Audio::Suspend() {
    for (ALuint source : liveSources) {
        alSourcePause(source);
    }
}

void Audio::Resume() {
    for (ALuint source : liveSources) {
        // Playing a stopped source would start it again from its beginning, and playing one that
        // runs would rewind it.
        if (StateOf(source) == AL_PAUSED) {
            alSourcePlay(source);
        }
    }
}

void Audio::SetDevicePaused(bool paused) {
    if (!IsOpen() || paused == isDevicePaused) {
        return;
    }
    isDevicePaused = paused;
    if (paused) {
        alcDevicePauseSOFT(device);
    } else {
        alcDeviceResumeSOFT(device);
    }
}

// The order matters: fading sources release their buffers first, then the cached buffers go while
// the context is still current, then the context, and the device last, since it cannot close with
// a context left.
void Audio::Close() {
    if (IsOpen()) {
        LetGoOfFadedSources(true);
    }
    AudioClip::ForgetAll();
    effectBuffers.clear();
    masterVolume = 1;
    isDevicePaused = false;
    isLoopback = false;
    startedClips.clear();
    if (IsOpen()) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
        alcCloseDevice(std::exchange(device, nullptr));
    }
}

/// One of the mixer's sources. When all are taken it has none, and its sound is left out.
class Playback::Channel {
public:
    Channel(std::shared_ptr<Buffer> samples, float volume, bool loop) : buffer(std::move(samples)) {
        alGenSources(1, &source);
        liveSources.push_back(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->id));
        // Left and right go straight to their outputs, without being placed as virtual speakers in
        // space.
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        Adjust(volume, loop);
        alSourcePlay(source);
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    // The body runs before `buffer` is destroyed, so a stopped source is deleted ahead of the
    // samples it uses.
    ~Channel() {
        if (IsSounding()) {
            FadeOut(source, std::move(buffer));
        } else {
            DeleteSource(source);
        }
    }

    void Adjust(float volume, bool loop) {
        alSourcef(source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
        alSourcei(source, AL_LOOPING, loop);
    }

    // A paused source counts as sounding, so suspended one-shots are not dropped as finished.
    bool IsSounding() const { return StateOf(source) != AL_STOPPED; }

private:
    std::shared_ptr<Buffer> buffer;
    ALuint source = 0;
};

Playback::Playback() = default;
Playback::Playback(Playback&&) noexcept = default;
Playback& Playback::operator=(Playback&&) noexcept = default;
Playback::~Playback() = default;

// With the mixer closed or the clip empty there is no channel: `Adjust` then does nothing and
// `IsSounding` is false.
Playback::Playback(const AudioClip& clip, float volume, bool loop) {
    if (Audio::IsOpen() && clip) {
        channel = std::make_unique<Channel>(BufferOf(clip), volume, loop);
        if (isLoopback) {
            startedClips.emplace_back(clip.Name());
        }
    }
}

// Loose samples get a buffer that no cache keeps, and are not listed among the started clips.
Playback::Playback(const Pcm& samples) {
    if (Audio::IsOpen() && !samples.samples.empty()) {
        channel = std::make_unique<Channel>(std::make_shared<Buffer>(samples), 1, false);
    }
}

void Playback::Adjust(float volume, bool loop) {
    if (channel) {
        channel->Adjust(volume, loop);
    }
}

bool Playback::IsSounding() const {
    return channel && channel->IsSounding();
}
