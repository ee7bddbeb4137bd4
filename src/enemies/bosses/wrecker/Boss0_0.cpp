#include "enemies/bosses/wrecker/Boss0_0.h"

#include "enemies/bosses/frame/BossFrame.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Register.h"
#include "player/tank/Player.h"
#include "state/Data.h"

REGISTER(Boss0_0, CyclingBoss, FIELDS(BodyTF, TuqoAnimator, WalkAudioClip, IsHaveBigBoss));

void Boss0_0::OnLoaded(const Json& source) {
    CyclingBoss::OnLoaded(source);
    if (!BossCamera || !TuqoAnimator) {
        source.Fail("needs BossCamera and TuqoAnimator");
    }
}

void Boss0_0::SubOnEnable() {
    SetBodyShown(true);
    curAttackTimes = 0;
    StartEntrance("玩家失控_BOSS00");
}

void Boss0_0::OnAttackStarted() {
    if (curAttackI == 0) {
        TuqoAnimator->Play("Happy");
    }
}

// It stays in Idle, and is not dead until the effects are over: a dead enemy would refuse the state of the hand-over.
void Boss0_0::setDead() {
    if (isDead) {
        return;
    }
    if (IsHaveBigBoss) {
        // The wreck no longer stands in the way, and the robot would land on a tank that drove on into it.
        Player::self->IsDisControl = true;
    } else {
        Data::self->curAttackBossNum -= 1;
    }
    SetState(StateEnum::Idle);
    Data::self->curGroundEnemyBionts.Remove(this);
    Run(StartDead());
}

void Boss0_0::EndDeath() {
    SetBodyShown(false);
    if (IsHaveBigBoss) {
        SetState(StateEnum::ShowRobotPre);
        BossFrame::TakeControl("玩家失控_Boss00");
    } else {
        Owner().Hide();
    }
    isDead = true;
}

void Boss0_0::SetBodyShown(bool isShown) {
    for (const Ref<Object>& part : BodyTF) {
        part->SetActive(isShown);
    }
}
