/*
 * Puts a sound before a button's action: Route installs a click callback on the button, while
 * WithClickSound merely wraps an action for others to install.
 */
#include "framework/ui/ClickRouter.h"

#include "engine/reflect/Register.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/ui/EventTriggerListener.h"

REGISTER(ClickRouter, Component);

void PlayClickSound(ClickSound sound) {
    SoundEffectMgr& sounds = *SoundEffectMgr::self;
    switch (sound) {
        case ClickSound::Back:
            return sounds.SetPlayEffectAC(sounds.E_Btn_Back);
        case ClickSound::Click:
            return sounds.SetPlayEffectAC(sounds.E_Btn_Click);
        case ClickSound::Start:
            return sounds.SetPlayEffectAC(sounds.E_Btn_Start);
    }
}

std::function<void()> WithClickSound(std::function<void()> action, ClickSound sound) {
    return [action = std::move(action), sound] {
        PlayClickSound(sound);
        action();
    };
}

void ClickRouter::Route(Ref<Object> button, std::function<void()> action, ClickSound sound) {
    // Takes the place of the button's earlier onClick. TakesClicks is asked at each click, not
    // here, so buttons can be routed before the screen is ready; a refused click is silent too.
    EventTriggerListener::Get(button)->onClick = Guarded([this, action, sound](Object&) {
        if (TakesClicks()) {
            PlayClickSound(sound);
            action();
        }
    });
}
