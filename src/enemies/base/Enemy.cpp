/*
 * Runs an enemy's life from being shown to being hidden. OnCreate records the template's values
 * once, OnEnable resets the object for a new life, Update advances its timers and facing, and
 * OnDisable takes it off the books. State requests pass through SetState, which filters them, to
 * SetAnimParam, which writes the animator and `curStateType` together. The lists of live enemies
 * and their count are shared through Data, so joining and leaving belong to showing and hiding.
 */
#include "enemies/base/Enemy.h"

#include <fmt/format.h>

#include "enemies/base/NormalSkill.h"
#include "enemies/base/SetFrozen.h"
#include "enemies/base/WalkCon.h"
#include "enemies/zones/EnemyCreat.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"
#include "flow/chapters/ChapterMgr.h"
#include "framework/base/Tool.h"
#include "framework/effects/AnimatorEvent.h"
#include "framework/effects/TurnRed.h"
#include "framework/sound/SoundEffectMgr.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"
#include "world/paths/WalkPathControl.h"

ENUM(IdleType, Idle0, Idle1, Idle2);
ENUM(Enemy::StateEnum, Non, Idle, Walk, Attack, Skill, Special, Down, Up, Dizzy, FlyAway, Hurt, Dead, Enter, LandUp,
     Born, FlyDown, Land, ShieldMove, ShieldIdle, ShieldBreak, ShieldDoublt, MoveAttack, Laugh, Explode, Dash, Roar,
     Provocation, DownPre, ShowRobotPre, Adsorption, BubbleControl, BubbleDown, ComeIdle, MoveToAttack, Back);
RECORD(WalkCon, FIELDS(walkPath, creatPosition, walkTime, walkExactValue, isNotAwake));
RECORD(Enemy::DeadClass, FIELDS(EffectObj, effectAC, EffectCD, effectPointTF, isShakeCamera));
REGISTER(Enemy, Biont,
         FIELDS(baseBlood, bloodAdd, attackHurtval, attackAdd, attackType, attackDizzyTime, attacks, newAttackCD,
                canAttackDis, isDontAttack, isFlyEnmey, MoveSpeed, detectionRadius, bodyWidth, addforce, _Dead,
                isNeedDeadClip, deadClipTime, curEnemyDeadAniCount, DeadAudioClip, comeAC, addRewardObj, myShowHpBar,
                objInBodys, shoottarpos, DizzyEffect, bubble, bodyskin, flinchTF, turnRed, frozen, hurtEvent),
         STATE(curStateType, curAttackI, oldAttackCD, isStandBy, isNeedWalkPath, inBubble, isHaveDeadLine),
         CALLS(SetState, CreateBubble, GoToDead));

/// The common ground monster.
class PigNormal : public Enemy {};

REGISTER(PigNormal, Enemy);

namespace {

// It drops onto the ground, rather than start inside it.
constexpr float kSpawnLift = 0.5f;

}  // namespace

void Enemy::OnLoaded(const Json& source) {
    if (Owner().IsActive()) {
        source.Fail("an enemy must be authored inactive: being hidden counts as its defeat");
    }
    if (!Has<CapsuleCollider>() || !Has<Rigidbody>()) {
        source.Fail("an enemy needs a CapsuleCollider and a Rigidbody");
    }
    // The enemy is inactive at this point, so a search that skipped hidden objects could miss its
    // animator.
    const Ref<Animator> animator = Owner().GetInChildren<Animator>(Hidden::Include);
    // ActorBehaviour looks for its actor on the parent of the animator's object. With the animator
    // any deeper, the state behaviours would find no target and do nothing.
    if (!animator || animator->Owner().Parent() != &Owner()) {
        source.Fail("an enemy's first Animator must be on a direct child");
    }
}

void Enemy::OnCreate() {
    myAnimator = Owner().GetInChildren<Animator>(Hidden::Include);
    initScale = myAnimator->Owner().LocalScale();
    initAngle = myAnimator->Owner().LocalEulerAngles();
    aniSpeed = myAnimator->speed;

    thisCapsuleCollider = Get<CapsuleCollider>();
    thisBoxCollider = Get<BoxCollider>();
    myRigidbody = Get<Rigidbody>();
    const float scale = Owner().LocalScale().x;
    // The collider's sizes are local: a radius of 0.5 under an x scale of 2 becomes 1.
    bodyRadius = thisCapsuleCollider->radius * scale;
    capsuleColliderCenterV3 = thisCapsuleCollider->center * scale;
    myTFWidth = bodyWidth;

    SubAwake();
    // Taken after SubAwake, so that what a subclass sets there counts as authored and comes back
    // with each life.
    authored = {BeInvincible, myRigidbody->useGravity, canAttackDis,
                shoottarpos ? shoottarpos->LocalPosition() : kZero};
}

void Enemy::OnEnable() {
    // A base of 100 and 20 per level give 160 at chapter level 3.
    maxHp = baseBlood + bloodAdd * Data::self->GetChapterLv();
    curHp = maxHp;
    // Noted before the lift, so it is the spot the spawner chose; the body centre below includes
    // the lift.
    bornPoint = Owner().Position();
    Owner().MoveBy(kUp * kSpawnLift);
    bodyCenterV3 = Owner().Position() + capsuleColliderCenterV3;
    SetSolid(true);
    // The target must be chosen before FaceOnSpawning, which turns the body toward it.
    SetAttackTarget();
    FaceOnSpawning();
    RestoreAuthoredValues();
    ForgetLastLife();
    if (!Data::self->isDirectStart) {
        myShowHpBar.OnInit(*this);
    }
    for (const Ref<Object>& part : objInBodys) {
        part->Hide();
    }

    SubOnEnable();

    JoinTheLiving();
    Owner().SetLocalScale(1);
    inBubble = false;
    if (bubble) {
        bubble->Hide();
    }
    SoundEffectMgr::self->SetPlayEffectAC(comeAC);
    SetShadowShown(true);
}

void Enemy::RestoreAuthoredValues() {
    BeInvincible = authored.isInvincible;
    myRigidbody->useGravity = authored.usesGravity;
    canAttackDis = authored.canAttackDis;
    myAnimator->speed = aniSpeed;
    if (shoottarpos) {
        shoottarpos->SetLocalPosition(authored.aimPoint);
    }
}

void Enemy::ForgetLastLife() {
    // Cleared ahead of FinishBuff, which would otherwise ask for Idle on behalf of an enemy that
    // was stunned in its last life.
    curStateType = StateEnum::Non;
    isDead = false;
    BeTrackered = false;
    isHaveDeadLine = false;
    FinishBuff();
    for (const Ref<NormalSkill>& attack : attacks) {
        attack->Owner().Hide();
    }
    if (turnRed) {
        turnRed->SetTurnInit();
    }
    if (frozen) {
        frozen->SetTurnInit();
    }
}

void Enemy::JoinTheLiving() {
    // An enemy that is still listed is neither added nor counted a second time.
    if (HomeList().Contains(this)) {
        return;
    }
    HomeList().Add(this);
    // A boss is listed like the others but left out of the count, here and in LeaveTheLiving.
    if (!isBoss) {
        Data::self->curAttakEnemyNum += 1;
    }
}

void Enemy::OnDisable() {
    // Hiding by whatever route ends the life, even when no death sequence was played.
    isDead = true;
    SetShadowShown(false);
    if (DizzyEffect) {
        DizzyEffect->Hide();
    }
    myShowHpBar.SetDispose();
    if (Data::self) {
        LeaveTheLiving();
    }
    if (parentCreate) {
        parentCreate->RemoveBiontCreated(this);
    }
    if (ChapterMgr::self) {
        ChapterMgr::self->SetEnemyComboNum();
    }
    SubDisable();

    // Tweens run on hidden objects too, and would carry off the next life.
    Tween::KillAll(Owner());
}

void Enemy::LeaveTheLiving() {
    if (!isBoss) {
        Data::self->curAttakEnemyNum -= 1;
    }
    if (!isNeedLevitate) {
        // A bubble may have moved it from one list to the other.
        Data::self->curGroundEnemyBionts.Remove(this);
        Data::self->curSkyEnemyBionts.Remove(this);
    }
}

List<Ref<Biont>>& Enemy::HomeList() const {
    return isFlyEnmey ? Data::self->curSkyEnemyBionts : Data::self->curGroundEnemyBionts;
}

void Enemy::Update() {
    // Without a working camera nothing below runs, so the attack cooldown stands still. A debuff
    // is measured against the clock instead.
    if (!CameraMgr::self || !CameraMgr::self->IsEnabled()) {
        return;
    }
    if (Data::self->isGameWin) {
        Owner().Hide();
    }
    curAnimatorStateInfo = myAnimator->CurrentState();
    bodyCenterV3 = Owner().Position() + capsuleColliderCenterV3;
    myShowHpBar.UpdateBloodBar();
    if (isBuffing && Time::Now() - buffStartTime >= buffTime) {
        FinishBuff();
    }
    // The countdown stops just below zero: 0.01 less a step of 0.02 leaves -0.01, and later steps
    // skip it.
    if (oldAttackCD >= 0) {
        oldAttackCD -= Tool::deltaTime;
    }
    TurnBody();
    SubUpdate();
    // A corpse leaves its home list here, while the count of enemies falls only once it is hidden.
    if (isDead) {
        CheckCorpseHasFallen();
        HomeList().Remove(this);
    }
}

void Enemy::SpawnInit(bool isComeIdle, IdleType idleType, float walkStyle, bool haveWalkPath, const WalkCon* walkCon,
                      int attackStyle, float attackDis, int setHpCount) {
    // These choices overwrite what OnEnable has just restored, so calling this before the enemy is
    // shown would lose them.
    if (attackDis != 0) {
        canAttackDis = attackDis;
    }
    // Holds for the first attack; GetAttackI draws another when that one is left.
    curAttackI = attackStyle;
    // Until it wakes, an enemy ignores hits and cannot be captured.
    isAwake = !isComeIdle && !(walkCon && walkCon->isNotAwake);
    walkType = walkStyle;
    isNeedWalkPath = haveWalkPath && walkCon;
    isSetHp = setHpCount != 0;
    if (isSetHp) {
        curHp = setHpCount;
    }

    if (isComeIdle) {
        comeIdleI = static_cast<int>(idleType);
        SetState(StateEnum::ComeIdle);
    } else {
        SetComeState();
    }
    if (isNeedWalkPath) {
        WalkIn(*walkCon);
    }
}

void Enemy::WalkIn(const WalkCon& walkCon) {
    // Kinematic for the walk, so that gravity and collisions do not pull against the tween. The
    // callback hands the body back to physics.
    myRigidbody->isKinematic = true;
    Tween::Path(Owner(), walkCon.walkPath->pointPath, walkCon.walkTime, {.lookAhead = walkCon.walkExactValue})
        .SetEase(Ease::Linear)
        .OnComplete(Guarded([this, wakesAtEnd = walkCon.isNotAwake] {
            isNeedWalkPath = false;
            // Arriving can wake the enemy but not put it to sleep. The flag is copied into the
            // callback, as `walkCon` is only borrowed for this call.
            isAwake = isAwake || wakesAtEnd;
            myRigidbody->isKinematic = false;
        }));
}

void Enemy::SetSolid(bool isSolid) {
    // A body that is not solid is also kinematic; with its colliders off it would otherwise fall
    // through the ground.
    myRigidbody->isKinematic = !isSolid;
    thisCapsuleCollider->SetEnabled(isSolid);
    if (thisBoxCollider) {
        thisBoxCollider->SetEnabled(isSolid);
    }
}

void Enemy::SetShadowShown(bool isShown) {
    if (shadowTF) {
        shadowTF->SetActive(isShown);
    }
}

// States

void Enemy::SetComeState() {
    PlayState("Idle", StateEnum::Idle);
}

void Enemy::PlayState(std::string_view animatorState, StateEnum state) {
    myAnimator->Play(animatorState);
    curStateType = state;
}

void Enemy::SetState(StateEnum state) {
    const bool isDying = state == StateEnum::Dead;
    if (isDead && !isDying) {
        return;
    }
    // Drawn before the new state is written, so that going from Attack to Attack already uses the
    // new `curAttackI`. It is drawn even if the request is then refused.
    if (curStateType == StateEnum::Attack) {
        GetAttackI();
    }
    // A stunned enemy accepts Idle, which ends the stun, or Dizzy again; a request for Walk is
    // dropped. Death overrides both the stun and `isStandBy`.
    const bool isHeldByStun = curStateType == StateEnum::Dizzy && state != StateEnum::Idle && state != StateEnum::Dizzy;
    if (isDying || (!isHeldByStun && !isStandBy)) {
        SetAnimParam(state);
    }
}

void Enemy::SetAnimParam(StateEnum state) {
    // The parameter that picks a clip is set before "StateI", so that the transition finds it in
    // place.
    switch (state) {
        case StateEnum::Walk:
            myAnimator->SetFloat("WalkI", walkType);
            break;
        case StateEnum::Attack:
            myAnimator->SetInteger("AttackI", curAttackI);
            break;
        case StateEnum::Dead:
            EnemyDead();
            break;
        case StateEnum::ComeIdle:
            myAnimator->SetInteger("IdleI", comeIdleI);
            break;
        default:
            break;
    }
    // The enumerator's position is the number the animator's transitions test, such as 1 for Idle
    // and 3 for Attack. Inserting a state in the middle would shift those after it.
    myAnimator->SetInteger("StateI", static_cast<int>(state));
    curStateType = state;
}

// Attacking

void Enemy::GetAttackI() {
    // Without attacks the index and the cooldown stay as they are.
    if (!attacks.empty()) {
        curAttackI = Random::Int(0, attacks.Count());
        oldAttackCD = attacks[curAttackI]->skillCd;
    }
}

int Enemy::GetDamage() {
    return attackHurtval + attackAdd * Data::self->GetChapterLv();
}

bool Enemy::GetIsCanUpdate() {
    // The state changes at once but the animator follows later, so both must agree: with
    // `curAttackI` at 2, the clip has to be "Attack2".
    return curStateType == StateEnum::Attack && curAnimatorStateInfo.IsName(fmt::format("Attack{}", curAttackI));
}

bool Enemy::IsTargetInReach() const {
    if (!attackTargetObj) {
        return false;
    }
    // At z 10 against a target at z 4 with a half width of 1, the gap is 5, and a reach of 6
    // suffices. A gap of 0 or less means overlap, which is in reach even if `canAttackDis` is 0.
    const float gap =
        std::abs(Owner().Position().z - attackTargetObj->Owner().Position().z) - attackTargetObj->myTFWidth;
    return gap <= 0 || gap < canAttackDis;
}

// Facing

bool Enemy::IsFaceRight() const {
    if (isNeedRotate) {
        // A body that looks along x faces neither way, whatever rounding has left of its z.
        constexpr float kRounding = 1e-5f;
        return Owner().Forward().z > kRounding;
    }
    // A body that does not rotate is judged by which side of it the player is on; with no player
    // it counts as facing left.
    return Player::self && Owner().Position().z < Player::self->Owner().Position().z;
}

void Enemy::LookAlongZ(const Object& other) {
    // Height and depth are left out, so the body does not tilt toward a target above it.
    Owner().SetRotation(LookRotation({0, 0, other.Position().z - Owner().Position().z}));
}

void Enemy::FaceModel(bool isRight) {
    Object& model = myAnimator->Owner();
    // Facing left turns a yaw of 90 into -90 for `isMonster7`, and an x scale of 1 into -1 for the
    // rest. Both start from the recorded pose, so repeated calls do not add up.
    if (isMonster7) {
        model.SetLocalEulerAngles(isRight ? initAngle : WithY(initAngle, -initAngle.y));
    } else {
        model.SetLocalScale(isRight ? initScale : WithX(initScale, -initScale.x));
    }
}

void Enemy::FaceOnSpawning() {
    myAnimator->Owner().SetLocalEulerAngles(initAngle);
    if (isBoss) {
        Owner().SetRotation(LookRotation(Data::self->isPlayerTrunX ? kRight : -kForward));
    } else if (attackTargetObj && isNeedRotate && isNeedInitRotate) {
        LookAlongZ(attackTargetObj->Owner());
    }
    // The model is left alone in just one case: the body faces left, `isMonster2` is set and
    // `isMonster7` is not.
    if (IsFaceRight() || isMonster7 || !isMonster2) {
        FaceModel(IsFaceRight());
    }
}

void Enemy::TurnBody() {
    if (isDead || !attackTargetObj || !Data::self->isAttackMode ||
        ChapterMgr::self->CurEnemyCreatType != EnemyCreatType::Lock) {
        return;
    }
    const bool isTargetRight = attackTargetObj->Owner().Position().z > Owner().Position().z;
    // Acts only on a change of side, so a rotation set elsewhere is not overwritten at each
    // update.
    if (isTargetRight != IsFaceRight()) {
        Owner().SetRotation(LookRotation(isTargetRight ? kForward : -kForward));
        FaceModel(isTargetRight);
    }
}
