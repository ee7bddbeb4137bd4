/*
 * Carries a fly-mode actor through its life. Enabling refills hit points and attack from the
 * chapter's level and prepares the bar and the target, then hands over to OnInit; UpdateFrame
 * refreshes the animator snapshot and body centre before UpdateLogic reads them; disabling runs
 * OnDispose and takes an enemy or boss off the wave. States pass through SetAnimParam, which keeps
 * the animator and curStateType in step.
 */
#include "enemies/fly/ObjectBase.h"

#include <fmt/format.h>

#include "enemies/fly/MovePathControl.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/fly/FlyEnemyWaveCreat.h"
#include "framework/base/Tool.h"
#include "framework/effects/AnimatorEvent.h"
#include "framework/sound/SoundEffectMgr.h"
#include "player/plane/FollowC.h"
#include "state/Data.h"

ENUM(ObjectEnum, OBJ_Player, OBJ_Enemy, OBJ_Boss, OBJ_Goods);
ENUM(ObjectBase::StateEnum, None, Idle, SpecialIdle, Move, Hurt, Dead, Dialog, Transform, Provocation, LandGas, LandSky,
     SkyIdle, SkyGas, Escape, SkyMove, Attack, Happy, FlyMoveIn, DeadReady, AttackStart, AttackEnd, Down);
RECORD(ChangeAnimaType, FIELDS(enemyState, bossState, index));
REGISTER(ObjectBase, Biont,
         FIELDS(objEnum, baseHp, baseHpAdd, baseAttack, baseAttackAdd, myShowHpBar, ComeInAudioClip, HurtAudioClip,
                DeadAudioClip, deadEvent, accelerateSpeed),
         STATE(attackDamage, distanceCamera, curStateType, curAttackI, curHappyI, curStartI, isAccelerate),
         CALLS(SetState));

void ObjectBase::OnCreate() {
    myRigidbody = Get<Rigidbody>();
    thisCapsuleCollider = Get<CapsuleCollider>();
    movePathControl = Get<MovePathControl>();
    myAnimator = Owner().GetInChildren<Animator>(Hidden::Include);
    if (thisCapsuleCollider) {
        // Scaled by x alone, so the object is taken to be scaled evenly, and taken once, so later
        // scaling is not followed. A centre at y 0.5 on an object of scale 2 gives an offset of 1.
        capsuleColliderCenterV3 = thisCapsuleCollider->center * Owner().LocalScale().x;
    }
}

void ObjectBase::OnEnable() {
    BeTrackered = false;
    isAccelerate = false;
    isAwake = true;
    // The player's hit points and attack are left as they are. For the rest, baseHp 100 and
    // baseHpAdd 20 at level 3 give 160.
    if (objEnum != ObjectEnum::OBJ_Player) {
        const int level = Data::self->GetChapterLv();
        maxHp = baseHp + baseHpAdd * level;
        curHp = maxHp;
        attackDamage = baseAttack + baseAttackAdd * level;
    }
    if (HasHpBar()) {
        myShowHpBar.OnInit(*this);
    }
    if (SoundEffectMgr::self) {
        SoundEffectMgr::self->SetPlayEffectAC(ComeInAudioClip);
    }
    isDead = false;
    const Ref<Camera> camera = Camera::Main();
    distanceCamera = camera ? std::abs(Owner().Position().x - camera->Owner().Position().x) : 0;
    if (deadEvent) {
        deadEvent->Owner().Hide();
    }
    // Before OnInit, so that a subclass finds its target when it sets its first state.
    SetAttackTarget();
    OnInit();
}

void ObjectBase::OnDisable() {
    if (deadEvent) {
        deadEvent->Owner().Hide();
    }
    if (Data::self && !Data::self->isDirectStart) {
        myShowHpBar.SetDispose();
    }
    OnDispose();
    if (objEnum == ObjectEnum::OBJ_Enemy || objEnum == ObjectEnum::OBJ_Boss) {
        FlyEnemyWaveCreat::RemoveFlyEnemy(Owner());
    }
    // Every disabling counts, also of an enemy that only flew out of sight.
    if (objEnum == ObjectEnum::OBJ_Enemy && ChapterMgr::self) {
        ChapterMgr::self->SetEnemyComboNum();
    }
}

void ObjectBase::UpdateFrame() {
    if (!Data::self->beGameRunning) {
        Owner().Hide();
        return;
    }
    // Read ahead of UpdateLogic, so that the logic tests this frame's clip and not the last one's.
    if (myAnimator) {
        curAnimatorStateInfo = myAnimator->CurrentState();
    }
    bodyCenterV3 = Owner().Position() + capsuleColliderCenterV3;
    UpdateLogic();
    if (HasHpBar()) {
        myShowHpBar.UpdateBloodBar();
    }
    if (isAccelerate) {
        Owner().MoveBy(Owner().Forward() * (accelerateSpeed * Tool::deltaTime));
    }
}

bool ObjectBase::HasHpBar() const {
    return objEnum == ObjectEnum::OBJ_Enemy && !Data::self->isDirectStart;
}

void ObjectBase::SetAnimParam(StateEnum state) {
    if (myAnimator) {
        switch (state) {
            case StateEnum::Attack:
                // The index goes in before StateI, so that it is already right when the state
                // change is evaluated.
                myAnimator->SetInteger("AttackI", curAttackI);
                // Played by name, so that an attack starts over even from another attack.
                myAnimator->Play(fmt::format("Attack{}", curAttackI), 0);
                break;
            case StateEnum::Happy:
                myAnimator->SetInteger("HappyI", curHappyI);
                break;
            case StateEnum::AttackStart:
                myAnimator->SetInteger("StartI", curStartI);
                break;
            default:
                break;
        }
        // The enum's order is the animator's contract: Attack writes 15. A value inserted in the
        // middle would shift all that follow it.
        myAnimator->SetInteger("StateI", static_cast<int>(state));
    }
    // Kept even without an animator, and set before SubSetAnim so that the hook sees the new
    // state.
    curStateType = state;
    SubSetAnim();
}

// Nothing is clamped: 5 hit points and -8 leave -3, so a test for death must be <= 0.
void ObjectBase::UpdateHpNum(int num) {
    curHp += num;
    if (!Data::self->isDirectStart) {
        myShowHpBar.ChangeBloodBar();
    }
}

void ObjectBase::SetAttackTarget() {
    if (FollowC::self && !FollowC::self->isDead) {
        attackTargetObj = FollowC::self;
    } else {
        attackTargetObj = nullptr;
    }
}

void ObjectBase::SetDoubleSpeed(float /*speedAdd*/) {
    if (!GetIsCanDoubleSpeed()) {
        return;
    }
    // The path is ended first, or it would go on steering an object that now flies by its own
    // forward direction in UpdateFrame.
    if (movePathControl) {
        movePathControl->SetTargetDead();
    }
    isAccelerate = true;
    Owner().SetRotation(LookRotation(-kForward));
}
