/*
 * Turns animation events into sounds and into the moment when the enemy's body appears.
 */
#include "enemies/base/Enemy.h"
#include "engine/reflect/Register.h"
#include "framework/sound/SoundEffectMgr.h"

/// Answers the events in the clips of a monster's model.
class nomalAttackEve : public Component {
public:
    AudioClip AttackAudioClip;
    AudioClip WalkAudioClip;

    void docom() { SoundEffectMgr::self->SetPlayEffectAC(AttackAudioClip); }
    void walkaudio() { SoundEffectMgr::self->SetPlayEffectAC(WalkAudioClip); }

    // The enemy is looked up on the parent, so the model must be its direct child. A dead enemy's
    // skin stays as it is.
    void Enterscene() {
        const Ref<Enemy> enemy = Owner().Parent()->Get<Enemy>();
        if (enemy && !enemy->isDead && enemy->bodyskin) {
            enemy->bodyskin->Show();
        }
    }
};

REGISTER(nomalAttackEve, Component, FIELDS(AttackAudioClip, WalkAudioClip), CALLS(docom, walkaudio, Enterscene));
