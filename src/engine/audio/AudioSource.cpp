/*
 * Tracks a main clip and a list of one-shots twice over: as `Playback`s for the ear and as end
 * times on the real clock for `IsPlaying`. `LateUpdate` moves a looping clip's end time on, drops
 * one-shots that have ceased to sound and passes the present volume to the rest.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/reflect/Register.h"

REGISTER(AudioSource, Component, FIELDS(clip, loop, volume, playOnShow), CALLS(Play, PlayClip, Stop, IsPlaying));

namespace {

// A shower of coins must not drown the rest. Copies that start together also add up exactly, so few are let through.
constexpr int kMostCopies = 6;
constexpr int kMostCopiesInOneFrame = 2;

}  // namespace

void AudioSource::Play() {
    // Cleared first, so a call that may not play still ends the earlier clip.
    playback = {};
    clipEndTime.reset();
    if (clip && CanPlay()) {
        clipLength = clip.Length();
        clipEndTime = Time::PreciseRealNow() + clipLength;
        playback = Playback(clip, volume, loop);
    }
}

void AudioSource::PlayClip(const AudioClip& newClip) {
    clip = newClip;
    Play();
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    if (!shot || !CanPlay()) {
        return;
    }
    const double now = Time::PreciseRealNow();
    // Extended even if the shot is then refused, so `IsPlaying` does not depend on the limits.
    oneShotsEndTime = std::max(oneShotsEndTime, now + shot.Length());
    if (MakeRoomFor(shot)) {
        oneShots.push_back({shot, volumeScale, now, Playback(shot, volume * volumeScale, false)});
    }
}

void AudioSource::Stop() {
    playback = {};
    clipEndTime.reset();
    oneShots.clear();
    oneShotsEndTime = 0;
}

bool AudioSource::IsPlaying() const {
    const double now = Time::PreciseRealNow();
    return (clipEndTime && (loop || now < *clipEndTime)) || now < oneShotsEndTime;
}

void AudioSource::OnEnable() {
    if (playOnShow) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::LateUpdate() {
    if (clipEndTime && Time::PreciseRealNow() >= *clipEndTime) {
        // Counted from the old end rather than from now, so late frames add no drift: a 2-second
        // loop due at 12 and seen at 12.1 is next due at 14.
        clipEndTime = loop ? std::optional(*clipEndTime + clipLength) : std::nullopt;
    }
    playback.Adjust(volume, loop);

    std::erase_if(oneShots, [](const OneShot& shot) { return !shot.playback.IsSounding(); });
    for (OneShot& shot : oneShots) {
        shot.playback.Adjust(volume * shot.volumeScale, false);
    }
}

/// Not IsRunning: a neighbour that is shown along with this source may start it before its own turn has come.
bool AudioSource::CanPlay() const {
    return IsEnabled() && Owner().IsShown();
}

bool AudioSource::MakeRoomFor(const AudioClip& shot) {
    const auto isCopyOfThisFrame = [&](const OneShot& other) {
        return other.startTime == Time::PreciseRealNow() && other.clip == shot;
    };
    if (std::ranges::count_if(oneShots, isCopyOfThisFrame) >= kMostCopiesInOneFrame) {
        return false;
    }
    if (std::ranges::count(oneShots, shot, &OneShot::clip) >= kMostCopies) {
        // New shots go to the back, so this finds the oldest copy. A seventh copy cuts the first,
        // while a third within one frame is refused.
        oneShots.erase(std::ranges::find(oneShots, shot, &OneShot::clip));
    }
    return true;
}
