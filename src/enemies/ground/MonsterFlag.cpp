/*
 * Keeps flag squads together by number. A captain takes the next number from Data when enabled,
 * and followers enabled after it take the same number and look the captain up, so the captain has
 * to come first. Nobody notifies the followers: their idle and walk behaviours ask IsFree and copy
 * the captain's state frame by frame. Once the captain falls, is disabled or is about to be
 * captured, they lose their protection and fight alone.
 */
#include "enemies/ground/MonsterFlag.h"

#include "enemies/base/ActorBehaviour.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Register.h"
#include "flow/story/PanelStoryDialog.h"
#include "framework/base/Tool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"

REGISTER(MonsterFlag, Enemy, FIELDS(isMainFlgMonster), STATE(curFlagNum, isDissolve));

namespace {

using EnemyState = Enemy::StateEnum;

}  // namespace

void MonsterFlag::SubOnEnable() {
    isDissolve = false;
    Data& data = *Data::self;
    if (isMainFlgMonster) {
        captain = nullptr;
        // Raised before it is stored: from 4, the captain becomes 5, and followers that come next
        // read 5.
        data.curFlagNum += 1;
        curFlagNum = data.curFlagNum;
        data.setFlagMonster(curFlagNum, this);
    } else {
        curFlagNum = data.curFlagNum;
        // Lasts until an idle or walking follower finds itself free.
        BeInvincible = true;
        captain = data.getFlagMonster(curFlagNum);
    }
}

void MonsterFlag::SubDisable() {
    // Covers a captain that goes without passing through its Dead state.
    if (isMainFlgMonster) {
        isDissolve = true;
    }
}

// The null test has to come before the captain's fields are read. The numbers matter for reuse: a
// follower of squad 5 whose captain returns as 6 finds isDissolve false again, but 6 is not 5, so
// it is free.
bool MonsterFlag::IsFree() const {
    // A follower that came before any captain has nobody to follow, and a captain from the pool may lead a new squad.
    return isMainFlgMonster || !captain || captain->isDissolve || captain->curFlagNum != curFlagNum;
}

void MonsterFlag::SetFlagShown(Animator& animator) const {
    if (!isMainFlgMonster) {
        animator.SetFloat("Flag", IsFree() ? 0.0f : 1.0f);
    }
}

// Replaces the effects of every hurt type with the red flash; the force and the debuff time are
// not used.
void MonsterFlag::SetHurtTypeBuff(HurtType /*hurtType*/, Vec3 /*force*/, float /*debuffTm*/) {
    SetTurnRed();
}

// More than a test: for a captain it frees the squad. Both callers ask it before the base class,
// so the squad breaks up even if the base then refuses the capture.
bool MonsterFlag::MayBeCaptured() {
    if (isMainFlgMonster) {
        isDissolve = true;
    }
    return IsFree();
}

bool MonsterFlag::GetIsCanBeAdsorption(Ref<Tornado> holder) {
    return MayBeCaptured() && Enemy::GetIsCanBeAdsorption(holder);
}

bool MonsterFlag::CreateBubble() {
    return MayBeCaptured() && Enemy::CreateBubble();
}

// Behaviours

/// Waits for the captain, or, once free, attacks like the others.
class IdleFlag : public ActorState<MonsterFlag, EnemyState::Idle> {
    void Enter() override { target->SetFlagShown(*animator); }

    void Act(const AnimatorStateInfo& /*state*/) override {
        if (!target->attackTargetObj) {
            return;
        }
        // A bound follower makes no decision of its own: it sets off when its captain walks, and
        // never attacks from here.
        if (!target->IsFree()) {
            if (target->captain->curStateType == State::Walk) {
                target->SetState(State::Walk);
            }
            return;
        }
        target->BeInvincible = false;
        // Out of reach it walks; within reach it attacks, but stays idle while oldAttackCD is
        // still above 0.
        if (!target->IsTargetInReach()) {
            target->SetState(State::Walk);
        } else if (target->oldAttackCD <= 0) {
            target->SetState(State::Attack);
        }
    }
};

/// Marches with the captain, who sings as the squad comes into view.
class WalkFlag : public ActorState<MonsterFlag, EnemyState::Walk> {
public:
    AudioClip haiChongSing;
    AudioClip walkAudio;

private:
    // Cleared at each entry, so a captain can sing again on its next walk.
    void Enter() override { isSinged = false; }

    void Act(const AnimatorStateInfo& /*state*/) override {
        PlaySounds();
        if (target->IsFree()) {
            ActFree();
        } else {
            MoveForward();
            // Checked after the step, so a follower still moves in the frame in which it sees its
            // captain stop.
            if (target->captain->curStateType != State::Walk) {
                target->SetState(State::Idle);
            }
        }
    }

    void PlaySounds() {
        SoundEffectMgr& sound = *SoundEffectMgr::self;
        const bool isInView = CameraMgr::self->IsInCameraViewZ(Body().Position().z, 0);
        // The loop player is shared, so whoever comes into view first starts the steps and the
        // rest find it playing.
        if (!sound.loopaudio->IsPlaying() && isInView && walkAudio) {
            sound.SetPlayloopAC(walkAudio);
        }
        // isSinged is set only when the song plays, so a captain who comes into view during a
        // story dialog sings once the dialog closes, if it is still walking in view.
        if (target->isMainFlgMonster && !isSinged && isInView && !PanelStoryDialog::bePanelActive()) {
            isSinged = true;
            sound.SetPlayEffectAC(haiChongSing);
        }
    }

    void ActFree() {
        target->BeInvincible = false;
        // Repeated here because the squad may break up in mid-walk, with no new entry to lower the
        // flag.
        target->SetFlagShown(*animator);
        // Reaching the target also leads to Idle, which decides when to attack.
        if (!target->attackTargetObj || target->attackTargetObj->isDead || target->IsTargetInReach()) {
            target->SetState(State::Idle);
        } else {
            MoveForward();
        }
    }

    void MoveForward() { Body().Translate(kForward * (target->MoveSpeed * Tool::deltaTime)); }

    bool isSinged = false;
};

/// Falls; a captain's fall breaks up its squad.
class DeadFlag : public ActorState<MonsterFlag, EnemyState::Dead> {
public:
    float rotateSpeed = 10;

private:
    void Enter() override {
        isAlreadyDead = false;
        if (target->isMainFlgMonster) {
            // Set on entering, so the followers are free while the captain is still falling.
            target->isDissolve = true;
        }
    }

    void Act(const AnimatorStateInfo& state) override {
        if (target->isHaveDeadLine) {
            // Turns by a share of what is left: at speed 10 and a frame of 0.02 s, a fifth each
            // frame, so the turn slows towards its end.
            Body().SetRotation(Slerp(Body().Rotation(), target->lookQua, rotateSpeed * Tool::deltaTime));
        }
        // The clip stays ended in later frames; the flag keeps ShowDead to one call for each
        // death.
        if (!isAlreadyDead && state.HasEnded()) {
            isAlreadyDead = true;
            target->ShowDead();
        }
    }

    bool isAlreadyDead = false;
};

REGISTER(IdleFlag, StateBehaviour);
REGISTER(WalkFlag, StateBehaviour, FIELDS(haiChongSing, walkAudio));
REGISTER(DeadFlag, StateBehaviour, FIELDS(rotateSpeed));
