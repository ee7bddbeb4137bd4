#include <string>

#include "enemies/base/NormalSkill.h"
#include "enemies/bosses/frame/BossStates.h"
#include "enemies/bosses/shoepig/BossShoePig.h"
#include "enemies/bosses/shoepig/ThreePigMgr.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Register.h"
#include "player/tank/Player.h"
#include "state/Data.h"

namespace {

using State = Enemy::StateEnum;

}  // namespace

/// Drives in under its own camera, and has the pigs show off from the car.
class WalkBossShoePig : public BossWalkIn<BossShoePig, State::Walk> {
    // It sets no doors that would bring the camera to it, so it stops where the zone's view shows it.
    float EndTime() override {
        return BossFrame::WalkInEndTimeInView(Body().Position(), target->MoveSpeed, bossEndPosOfView,
                                              target->myTFWidth);
    }

    void Enter() override {
        BossWalkIn::Enter();
        // A tank that stands near the view's edge, as one held forward in a locked fight does, rolls back out of his
        // way: else he would stop on it.
        const float stop = BossFrame::WalkInStopInView(bossEndPosOfView, target->myTFWidth);
        BossFrame::MakeRoomBefore(stop, target->myTFWidth, EndTime() - Tool::time);
        target->BeInvincible = true;
        target->SetTelescopeShown(true);
        target->SetEntranceCameraShown(true);
    }

    void Arrive() override {
        target->SetTelescopeShown(false);
        target->SetEntranceCameraShown(false);
        BossFrame::ReleasePartnerAndButtons();
        target->threePigMgr->SetCarProvocation();
        target->SetState(State::Provocation);
    }
};

/// Only its end gives the player the tank back.
class ProvocationBossShoePig : public ActorState<BossShoePig, State::Provocation> {
    void Act(const AnimatorStateInfo& state) override {
        if (state.HasEnded()) {
            target->curAttackI = 0;
            target->SetState(State::Attack);
            Player::self->IsDisControl = false;
            target->BeInvincible = false;
        }
    }
};

/// The gun, or one repeat of a special attack.
class AttackBossShoePig : public ActorState<BossShoePig, State::Attack> {
    void Enter() override {
        attack = target->attacks[target->curAttackI];
        attack->Owner().Show();
        if (target->curAttackI == 0) {
            target->gunAni->SetBool("Attack", true);
        }
    }

    void Act(const AnimatorStateInfo& state) override {
        if (!state.IsName("Attack" + std::to_string(target->curAttackI))) {
            return;
        }
        attack->Pace(*animator, state.normalizedTime);
        if (!attack->Owner().IsActive()) {
            animator->speed = 1;
            Finish();
        }
    }

    void Finish() const {
        switch (target->curAttackI) {
            case 2:
                target->SetOverSpecialAttack2();
                break;
            case 1:
                target->SetOverSpecialAttack1();
                break;
            default:
                target->gunAni->SetBool("Attack", false);
                target->SetState(State::Idle);
                target->threePigMgr->SetSpecialAttack1Ready();
                break;
        }
    }

    // A hurt may break in: what follows plays at its own speed.
    void Leave() override {
        if (attack->Owner().IsActive()) {
            attack->Owner().Hide();
        }
        animator->speed = 1;
    }

    Ref<NormalSkill> attack;
};

/// The pigs flinch with it, and it answers with the gun.
class HurtBossShoePig : public ActorState<BossShoePig, State::Hurt> {
    void Enter() override { target->threePigMgr->SetHurt(); }

    void Act(const AnimatorStateInfo& state) override {
        if (state.HasEnded()) {
            target->curAttackI = 0;
            target->SetState(State::Attack);
        }
    }
};

/// The car blows up under it.
class DeadBossShoePig : public ActorState<BossShoePig, State::Dead> {
    void Act(const AnimatorStateInfo& state) override {
        if (state.HasEnded()) {
            target->SetOverDead();
        }
    }
};

REGISTER(WalkBossShoePig, StateBehaviour, FIELDS(bossEndPosOfView));
REGISTER(ProvocationBossShoePig, StateBehaviour);
REGISTER(AttackBossShoePig, StateBehaviour);
REGISTER(HurtBossShoePig, StateBehaviour);
REGISTER(DeadBossShoePig, StateBehaviour);
