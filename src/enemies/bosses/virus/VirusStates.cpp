#include "enemies/base/ActorBehaviour.h"
#include "enemies/base/NormalSkill.h"
#include "enemies/bosses/BossFly.h"
#include "enemies/bosses/Virus.h"
#include "enemies/bosses/frame/SkyBoss.h"
#include "enemies/bosses/frame/SkyBossAttack.h"
#include "enemies/fly/MovePathControl.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/Register.h"
#include "framework/effects/AnimatorEvent.h"
#include "framework/sound/SoundEffectMgr.h"
#include "hud/GamePanel.h"
#include "state/Data.h"

namespace {

using State = ObjectBase::StateEnum;

void ResumePath(Virus& boss) {
    if (boss.movePathControl) {
        boss.movePathControl->SetStop(false);
    }
}

}  // namespace

/// The path runs again, and once he is in view the fight is on.
class FlyMoveInVirus : public ActorState<Virus, State::FlyMoveIn> {
    void Enter() override { ResumePath(*target); }

    void Act(const AnimatorStateInfo& /*state*/) override { SkyBoss::BeginFightInView(*target); }
};

/// A wind-up leads to the attack of the same variant.
class AttackStartVirus : public ActorState<Virus, State::AttackStart> {
    void Act(const AnimatorStateInfo& state) override {
        if (state.HasEnded()) {
            target->curAttackI = target->curStartI;
            target->SetState(State::Attack);
        }
    }
};

/// After his attack he flies on.
class AttackVirus : public SkyBossAttack<Virus> {
    void Then() override { target->SetState(State::SkyMove); }
};

/// He laughs; before the fly-skill lesson has been taken, the laugh ends in his sneeze, attack 2.
class HappyVirus : public ActorState<Virus, State::Happy> {
public:
    List<AudioClip> happyACs;

private:
    void Enter() override {
        if (happyACs.HasIndex(target->curHappyI)) {
            SoundEffectMgr::self->SetPlayEffectAC(happyACs[target->curHappyI]);
        }
    }

    void Act(const AnimatorStateInfo& state) override {
        if (!state.HasEnded()) {
            return;
        }
        if (Data::self->isDirectStart || !GamePanel::self->beTeachFlySkill) {
            target->curAttackI = 2;
            target->SetState(State::Attack);
        } else {
            target->SetState(State::SkyMove);
        }
    }
};

class HurtVirus : public PassingState<Virus, State::Hurt, State::SkyMove> {};

/// Plays the death's effects, and ends him once its clip is over.
class DeadVirus : public ActorState<Virus, State::Dead> {
    void Enter() override {
        if (target->deadEvent) {
            target->deadEvent->SetInit();
        }
        isDeathCalled = false;
    }

    void Act(const AnimatorStateInfo& state) override {
        if (target->deadEvent) {
            target->deadEvent->UpdateAnima(state);
        }
        if (state.HasEnded() && !isDeathCalled) {
            isDeathCalled = true;
            target->SetDead();
        }
    }

    bool isDeathCalled = false;
};

REGISTER(FlyMoveInVirus, StateBehaviour);
REGISTER(AttackStartVirus, StateBehaviour);
REGISTER(AttackVirus, StateBehaviour);
REGISTER(HappyVirus, StateBehaviour, FIELDS(happyACs));
REGISTER(HurtVirus, StateBehaviour);
REGISTER(DeadVirus, StateBehaviour);
