/*
 * Flies the ramming enemies from their entry until they die or leave the view. OnInit enters a
 * flier in Data's list and in the count behind the shared step loop, and OnDispose takes it out of
 * both. Damage from shots and collisions meets in SetReceiveAttack, which ends in Die, and isDead
 * then shuts out further hits and touches. The elites replace the trigger handlers to survive
 * contact, with SubUpdate timing their bursts.
 */
#include "enemies/fly/SpecialEnemy.h"

#include <fmt/format.h>

#include "enemies/base/NormalSkill.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"
#include "flow/fly/FlyShootModel.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "player/plane/FollowC.h"
#include "state/Data.h"

ENUM(FlyDialog::FlyDialogType, Zxa, Zxe, Zx, Zxo, Zxu, Zxi);
REGISTER(SpecialEnemy, ObjectBase, FIELDS(dialogType, DialogPosTF, ShoesMoveAudioClip),
         STATE(FlyDialogAni, BeHasInCamera));
REGISTER(EyeEnemy, SpecialEnemy, FIELDS(attacks));
REGISTER(EliteEnemy, SpecialEnemy, FIELDS(attackTime, attackDelayTime),
         STATE(curAttackTime, curAttackDelayTime, BeAttack));
REGISTER(EliteEyeEnemy, EliteEnemy, FIELDS(attacks));
REGISTER(DaZuiEnemy, SpecialEnemy, FIELDS(ball, ballBomEffect));

void SpecialEnemy::OnInit() {
    BeHasInCamera = false;
    Owner().SetRotation(LookRotation(-kForward));
    SetState(StateEnum::Move);
    // Data's list holds a flier once, even if it is set up again while still listed.
    if (!Data::self->curSkyEnemyBionts.Contains(this)) {
        Data::self->curSkyEnemyBionts.Add(this);
    }
    PlayShoesAudio(true);
    SubInit();
    // Kinematic and without gravity, the body goes where its transform is put instead of falling
    // off its path. Set at each enabling, in case an earlier life left it otherwise.
    if (myRigidbody) {
        myRigidbody->isKinematic = true;
        myRigidbody->useGravity = false;
    }
}

void SpecialEnemy::OnDispose() {
    if (Data::self) {
        Data::self->curSkyEnemyBionts.Remove(this);
    }
    PlayShoesAudio(false);
}

void SpecialEnemy::UpdateLogic() {
    // Forgetting a bubble that has gone inactive lets SetDialogAni show a new one.
    if (FlyDialogAni && !FlyDialogAni->IsActive()) {
        FlyDialogAni = nullptr;
    }
    // Until this flag is set, the check for leaving is not reached, so a flier that starts beyond
    // the view is not removed on its first frame. It stays set until the next OnInit.
    if (!BeHasInCamera) {
        if (!Tool::CheckIsOutOfCamera(Owner().Position(), 0)) {
            SubUpdate();
            return;
        }
        BeHasInCamera = true;
    }
    if (!Tool::CheckInCameraRect(Owner(), distanceCamera)) {
        // isDead is set without Die, so leaving the view plays neither the Dead state nor its
        // sound.
        SetDisappear();
        isDead = true;
    }
    SubUpdate();
}

void SpecialEnemy::SetDialogAni() {
    if (FlyDialogAni || Data::self->isDirectStart || !Data::self->FlyDialogObj) {
        return;
    }
    FlyDialogAni = Data::self->uiPool->SetSpawn(Data::self->FlyDialogObj, Owner().Position());
    if (const Ref<FlyDialog> dialog = FlyDialogAni->Get<FlyDialog>()) {
        dialog->SetDialog(dialogType, this);
    }
}

// The loop is shared, so it is counted: with two fliers, the first to leave brings the count from
// 2 to 1 and the steps go on, and the second brings it to 0 and stops them. Starts and stops must
// therefore stay paired. A flier without a clip is not counted.
void SpecialEnemy::PlayShoesAudio(bool isplay) const {
    if (!ShoesMoveAudioClip || !SoundEffectMgr::self) {
        return;
    }
    if (isplay) {
        ++ShowShoesAudioNum;
        SoundEffectMgr::self->SetPlayloopAC(ShoesMoveAudioClip);
        return;
    }
    --ShowShoesAudioNum;
    if (ShowShoesAudioNum <= 0) {
        SoundEffectMgr::self->SetPlayloopAC(false);
    }
}

void SpecialEnemy::SetReceiveAttack(int attack, Vec3 /*force*/, bool /*isCrit*/, HurtType /*hurtType*/,
                                    float /*debuffTm*/, bool /*isSetDeadLine*/) {
    if (isDead) {
        return;
    }
    UpdateHpNum(-attack);
    // SpecialIdle is not broken off by a hit, though the damage counts. A killing hit passes
    // through Hurt and on to Dead within the same call.
    if (curStateType != StateEnum::SpecialIdle) {
        SetState(StateEnum::Hurt);
    }
    if (curHp <= 0) {
        Die();
    }
}

void SpecialEnemy::Die() {
    isDead = true;
    SetDead();
}

void SpecialEnemy::SetDead() {
    SetState(StateEnum::Dead);
    if (SoundEffectMgr::self) {
        SoundEffectMgr::self->SetPlayEffectAC(DeadAudioClip);
    }
}

void SpecialEnemy::Hurt(Collider& other) const {
    if (const Ref<Biont> actor = other.Owner().Get<Biont>()) {
        actor->SetReceiveAttack(attackDamage, kZero, false, HurtType::NON, 0, false);
    }
}

void SpecialEnemy::OnTriggerEnter(Collider& other) {
    if (isDead || !IsThePlayers(other)) {
        return;
    }
    // Die sets isDead, so a second collider touched afterwards is not hurt as well.
    Hurt(other);
    Die();
}

bool SpecialEnemy::IsThePlayers(const Collider& other) {
    return other.Tag() == "Player";
}

// Both tests are needed: curStateType changes at once, while the animator snapshot is taken once a
// frame and may still show the clip before. With curAttackI 2, the clip must be "Attack2".
bool IsPlayingAttack(const ObjectBase& flier) {
    return flier.curStateType == ObjectBase::StateEnum::Attack &&
           flier.curAnimatorStateInfo.IsName(fmt::format("Attack{}", flier.curAttackI));
}

bool EyeEnemy::GetIsCanUpdate() {
    return IsPlayingAttack(*this);
}

bool EliteEyeEnemy::GetIsCanUpdate() {
    return IsPlayingAttack(*this);
}

void EliteEnemy::SubInit() {
    curAttackTime = attackTime;
    curAttackDelayTime = 0;
    BeAttack = true;
}

void EliteEnemy::SubUpdate() {
    // Burst and rest take turns, and each starts with its full time: what a frame overshoots is
    // dropped. With 0.02 s left and a frame of 0.05 s, the extra 0.03 s does not shorten the rest.
    if (BeAttack) {
        curAttackTime -= Tool::deltaTime;
        if (curAttackTime <= 0) {
            BeAttack = false;
            curAttackTime = 0;
            curAttackDelayTime = attackDelayTime;
        }
        return;
    }
    curAttackDelayTime -= Tool::deltaTime;
    if (curAttackDelayTime <= 0) {
        curAttackDelayTime = 0;
        BeAttack = true;
        curAttackTime = attackTime;
    }
}

// First contact hurts even during the rest; BeAttack limits only the staying contact below, where
// each call in a burst hurts again.
void EliteEnemy::OnTriggerEnter(Collider& other) {
    if (!isDead && IsThePlayers(other)) {
        AttackBiont(other);
    }
}

void EliteEnemy::OnTriggerStay(Collider& other) {
    if (!isDead && BeAttack && IsThePlayers(other)) {
        AttackBiont(other);
    }
}

void EliteEnemy::AttackBiont(Collider& collider) {
    Hurt(collider);
    // During the speed-up, contact kills outright. Otherwise the plane's crash damage goes through
    // SetReceiveAttack, so it shows on the bar and may kill too.
    if (FlyShootModel::self && FlyShootModel::self->isAccelerate) {
        Die();
    } else if (FollowC::self) {
        SetReceiveAttack(FollowC::self->GetColliderDamage(), kZero, false, HurtType::NON, 0, false);
    }
}

// Undoes what an earlier life may have left behind: a hidden ball and a visible explosion.
void DaZuiEnemy::SubInit() {
    if (ball) {
        ball->Show();
    }
    if (ballBomEffect) {
        ballBomEffect->Hide();
    }
}
