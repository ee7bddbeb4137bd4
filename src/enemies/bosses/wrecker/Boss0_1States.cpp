/*
 * Plays the robot's entrance with a sound at each end, and leaves the fight itself to the shared
 * cycling states.
 */
#include "enemies/bosses/frame/BossStates.h"
#include "engine/reflect/Register.h"
#include "framework/sound/SoundEffectMgr.h"

/// The robot's arrival. The fight starts when the clip ends.
class EnterBoss0_1 : public ActorState<Boss, Enemy::StateEnum::Enter> {
public:
    AudioClip enterAudio;
    AudioClip enterReday;

private:
    void Enter() override { SoundEffectMgr::self->SetPlayEffectAC(enterAudio); }

    void Act(const AnimatorStateInfo& state) override {
        // Nothing here remembers that the clip has ended, so EndEntrance has to take the boss out
        // of Enter, or this would repeat every frame.
        if (state.HasEnded()) {
            SoundEffectMgr::self->SetPlayEffectAC(enterReday);
            target->EndEntrance();
        }
    }
};

class IdleBoss0_1 : public CyclingBossIdle {};
class AttackBoss0_1 : public CyclingBossAttack {};

REGISTER(EnterBoss0_1, StateBehaviour, FIELDS(enterAudio, enterReday));
REGISTER(IdleBoss0_1, StateBehaviour);
REGISTER(AttackBoss0_1, StateBehaviour);
