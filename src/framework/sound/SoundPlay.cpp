// The components through which content plays effects.

#include "engine/reflect/Register.h"
#include "framework/sound/SoundEffectMgr.h"

namespace {

/// An object that is looked at outside the game has no manager, and stays silent.
void PlayEffect(const AudioClip& clip) {
    if (SoundEffectMgr::self) {
        SoundEffectMgr::self->SetPlayEffectAC(clip);
    }
}

}  // namespace

/// Plays an effect whenever its object is shown.
class SoundPlay : public Component {
public:
    AudioClip effectAC;

private:
    void OnEnable() override { PlayEffect(effectAC); }
};

REGISTER(SoundPlay, Component, FIELDS(effectAC));

/// Lets the clips of the animator on its object play effects: `[0.4, "EventPoint", "moves/step"]`.
class AniSoundEvent : public Component {
public:
    void EventPoint(const AudioClip& audioClip) { PlayEffect(audioClip); }
};

REGISTER(AniSoundEvent, Component, CALLS(EventPoint));
