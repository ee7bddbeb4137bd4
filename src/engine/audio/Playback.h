#pragma once

#include <memory>

class AudioClip;
struct Pcm;

/// One sound in the mixer, which stops when this is destroyed. While the mixer is closed it does nothing.
class Playback {
public:
    Playback();
    Playback(const AudioClip& clip, float volume, bool loop);
    explicit Playback(const Pcm& samples);
    Playback(Playback&&) noexcept;
    Playback& operator=(Playback&&) noexcept;
    ~Playback();

    void Adjust(float volume, bool loop);
    bool IsSounding() const;

private:
    class Channel;
    std::unique_ptr<Channel> channel;
};
