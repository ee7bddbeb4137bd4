#pragma once

#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Playback.h"
#include "engine/scene/Component.h"

/// Plays one clip at a time, and any number of overlapping one-shots. It runs on real time, and stops when it is
/// hidden or disabled. `volume` and `loop` may be written at any time.
class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    float volume = 1;  // at 0 it keeps playing, unheard
    bool playOnShow = false;

    /// Plays `clip` from its start, in place of what `Play` started before.
    void Play();
    /// Makes this the source's clip and plays it.
    void PlayClip(const AudioClip& newClip);
    /// Plays a clip once, over whatever else sounds.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
    /// Ends the clip and the one-shots.
    void Stop();

    /// Whether the clip or a one-shot still runs. It follows the game's real clock, so it is the same without a device.
    bool IsPlaying() const;

private:
    struct OneShot {
        AudioClip clip;
        float volumeScale = 1;
        double startTime = 0;
        Playback playback;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool CanPlay() const;
    bool MakeRoomFor(const AudioClip& shot);

    Playback playback;
    std::optional<double> clipEndTime;
    float clipLength = 0;
    std::vector<OneShot> oneShots;
    double oneShotsEndTime = 0;
};
