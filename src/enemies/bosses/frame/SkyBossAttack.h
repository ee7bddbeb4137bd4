#pragma once

#include "enemies/base/ActorBehaviour.h"
#include "enemies/base/NormalSkill.h"
#include "enemies/fly/MovePathControl.h"
#include "enemies/fly/ObjectBase.h"

/// The Attack state of a sky boss: it runs the attack of its variant at the attack's own pace, and `Then` says what
/// comes after it. An attack cut short by a hurt or a death leaves neither its pace nor its shots behind, and the
/// boss's path runs on unless another attack follows.
template <class Boss>
class SkyBossAttack : public ActorState<Boss, ObjectBase::StateEnum::Attack> {
protected:
    using State = ObjectBase::StateEnum;

    virtual void Then() = 0;

    /// What the boss puts away besides the attack, on leaving.
    virtual void PutAway() {}

private:
    void Enter() override {
        attack = nullptr;
        if (this->target->attacks.HasIndex(this->target->curAttackI)) {
            attack = this->target->attacks[this->target->curAttackI];
        }
        if (attack) {
            attack->Owner().Show();
        }
    }

    void Act(const AnimatorStateInfo& state) override {
        if (!attack) {
            return;
        }
        if (this->animator->speed > 0) {
            attack->Pace(*this->animator, state.normalizedTime);
        }
        if (attack->Owner().IsActive()) {
            return;
        }
        this->animator->speed = 1;
        Then();
    }

    void Leave() override {
        this->animator->speed = 1;
        if (attack && attack->Owner().IsActive()) {
            attack->Owner().Hide();
        }
        PutAway();
        const State next = this->target->curStateType;
        if (next != State::Attack && next != State::AttackEnd && this->target->movePathControl) {
            this->target->movePathControl->SetStop(false);
        }
    }

    Ref<NormalSkill> attack;
};
