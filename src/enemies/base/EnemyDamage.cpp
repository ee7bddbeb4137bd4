// Enemy: hits, debuffs, captures and dying.

#include "enemies/base/DeadLine.h"
#include "enemies/base/Enemy.h"
#include "enemies/base/SetFrozen.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "framework/base/Tool.h"
#include "framework/effects/TurnRed.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "hud/widgets/UINumber.h"
#include "player/plane/FollowC.h"
#include "player/skills/Tornado.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"

namespace {

constexpr float kNumberScatter = 2;
constexpr float kImpulsePerForce = 10;
// How long a falling corpse has between two looks at its position.
constexpr float kCorpseRestSeconds = 0.2f;
constexpr float kFlinchSeconds = 0.22f;
// Wider and flatter than the resting scale of 1, to which the flinch springs back.
const Vec3 kFlinchScale{1.2f, 0.76f, 1.2f};

// In this death, the two kinds of flag bearer slide off along the level.
constexpr int kSlidingDeath = 3;
constexpr float kSlideDistance = 30;
constexpr float kSlideSeconds = 1;

// Searches within the name, so an object whose name has something added to it still matches.
bool IsFlagBearer(std::string_view name) {
    return name.find("Monster_em_JuQiZiShiBing") != name.npos ||
           name.find("Monster_em_qiqiu_Huangjiaweidui") != name.npos;
}

}  // namespace

void Enemy::SetReceiveAttack(int attack, Vec3 force, bool isCrit, HurtType hurtType, float debuffTm,
                             bool isSetDeadLine) {
    ReceiveAttack(attack, force, isCrit, hurtType, debuffTm, isSetDeadLine, false);
}

void Enemy::HitSelf(int attack) {
    ReceiveAttack(attack, kZero, false, HurtType::Red, 0, false, true);
}

void Enemy::ReceiveAttack(int attack, Vec3 force, bool isCrit, HurtType hurtType, float debuffTm, bool isSetDeadLine,
                          bool isSeenAnywhere) {
    // The subclass is asked first, so a shield can react even to hits that the tests below would
    // drop.
    if (!IsCanReceiveAttack(attack, force, isCrit, HurtType::Red, 0) || isDead) {
        return;
    }
    // Out of view, a hit counts only if it is at least `kAttackBeyondView` strong or comes from
    // HitSelf.
    if (attack < kAttackBeyondView && !isSeenAnywhere && !GetBeInCamera()) {
        return;
    }
    // Such a hit leaves no trace: no number, no debuff and no loss of hit points.
    if (BeInvincible || curStateType == StateEnum::BubbleDown || !isAwake) {
        return;
    }

    const Vec3 scatter{0, Random::Float(-kNumberScatter, kNumberScatter),
                       Random::Float(-kNumberScatter, kNumberScatter)};
    UINumber::ShowDamage(attack, isCrit, bodyCenterV3 + scatter + (shoottarpos ? shoottarpos->LocalPosition() : kZero));
    // Comes before the loss of hit points, so a fatal hit may start a debuff as well; GoToDead
    // ends it again.
    SetHurtTypeBuff(hurtType, force, debuffTm);
    if (curHp < 0) {
        return;
    }
    curHp -= attack;
    myShowHpBar.ChangeBloodBar();
    // A hit of 30 on 20 hit points leaves -10 and goes on to the death below, except in a
    // tornado's hold, where the loss is booked but no death starts here.
    if (curHp > 0 || curStateType == StateEnum::Adsorption) {
        return;
    }

    // A death in a bubble bypasses the Dead state, and with it everything EnemyDead does.
    if (inBubble) {
        BubbleDead();
        return;
    }
    // Must be set before GoToDead, because EnemyDead reads it during that call.
    isHaveDeadLine = isSetDeadLine;
    // A levitating body still has to fall, so it keeps its physics and colliders.
    if (!isNeedLevitate) {
        SetSolid(false);
    }
    GoToDead();
}

bool Enemy::IsCanReceiveAttack(int /*attack*/, Vec3 /*force*/, bool /*isCrit*/, HurtType /*hurtType*/,
                               float /*debuffTm*/) {
    return true;
}

void Enemy::SetHurtTypeBuff(HurtType hurtType, Vec3 /*force*/, float debuffTm) {
    // A running debuff shuts out the next: a second stun neither replaces nor prolongs the first,
    // and a red hit does not flash.
    if (curStateType == StateEnum::Up || curStateType == StateEnum::Adsorption ||
        curStateType == StateEnum::BubbleControl || curDebuffType != HurtType::NON) {
        return;
    }
    if (hurtType == HurtType::Red) {
        SetTurnRed();
    }
    if (isStandBy) {
        return;
    }

    switch (hurtType) {
        case HurtType::Stun:
            // Asked for before StartBuff, which sets `isStandBy`; the other way round, SetState
            // would refuse the stun.
            SetState(StateEnum::Dizzy);
            StartBuff(hurtType, debuffTm);
            if (DizzyEffect) {
                DizzyEffect->Show();
            }
            break;
        case HurtType::Forzen:
            // Freezing is immobilizing with a different look, hence the fall through.
            SetTurnFrozen();
            [[fallthrough]];
        case HurtType::Immobilize:
            StartBuff(hurtType, debuffTm);
            // Stops the clip in mid-pose until FinishBuff enables the animator again.
            myAnimator->SetEnabled(false);
            break;
        case HurtType::FlyAway:
            // Pushed once per flight, so that rapid hits do not pile up impulses. The push goes
            // against the enemy's facing, whatever the direction of the hit; an `addforce` of 3
            // gives an impulse of 30.
            if (curStateType != StateEnum::FlyAway) {
                SetState(StateEnum::FlyAway);
                const Vec3 backward = IsFaceRight() ? -kForward : kForward;
                myRigidbody->AddImpulse(backward * (static_cast<float>(addforce) * kImpulsePerForce));
            }
            break;
        case HurtType::HardHurt:
            SetState(StateEnum::Hurt);
            break;
        case HurtType::Down:
            SetState(StateEnum::Down);
            break;
        default:
            break;
    }
}

void Enemy::SetTurnRed() {
    if (turnRed) {
        turnRed->SetTurnRed();
    }
    if (flinchTF) {
        // Without this, a quick second hit would leave two tweens pulling at the same scale.
        Tween::KillAll(flinchTF);
        flinchTF->SetLocalScale(kFlinchScale);
        Tween::Scale(flinchTF, 1.0f, kFlinchSeconds).SetEase(Ease::OutBack);
    }
}

void Enemy::SetTurnFrozen() {
    if (frozen) {
        frozen->SetTurnFrozen();
    }
}

void Enemy::StartBuff(HurtType type, float seconds) {
    curDebuffType = type;
    buffTime = seconds;
    buffStartTime = Time::Now();
    isBuffing = true;
    isStandBy = true;
}

void Enemy::FinishBuff() {
    // Cleared first, or SetState would refuse the Idle that ends a stun.
    isStandBy = false;
    isBuffing = false;
    // GoToDead sets `isDead` before calling this, so a dying enemy does not pass through Idle.
    if (!isDead && curStateType == StateEnum::Dizzy) {
        SetState(StateEnum::Idle);
        if (DizzyEffect) {
            DizzyEffect->Hide();
        }
    }
    if (curDebuffType == HurtType::Forzen && frozen) {
        frozen->SetTurnInit();
    }
    // Also needed for a death under frost, whose animation could not play on a disabled animator.
    myAnimator->SetEnabled(true);
    curDebuffType = HurtType::NON;
}

// Captures

bool Enemy::CanBeCaptured() const {
    const bool isOutOfReach = curStateType == StateEnum::Dead || curStateType == StateEnum::Adsorption ||
                              curStateType == StateEnum::BubbleDown;
    return curHp > 0 && !isOutOfReach && GetBeInCamera() && !BeInvincible && curDebuffType == HurtType::NON && isAwake;
}

bool Enemy::CreateBubble() {
    // A refusal comes before any change, so a false answer leaves the enemy as it was.
    if (!CanBeCaptured() || inBubble || isBoss) {
        return false;
    }
    if (bubble) {
        bubble->Show();
    }
    // From here on ReceiveAttack drops ordinary hits. `inBubble` is not set yet, and until it is,
    // SetBubbleDown does nothing.
    BeInvincible = true;
    myRigidbody->useGravity = false;
    if (FollowC::self) {
        FollowC::self->ResetExistEnemy(*this);
    }
    SetState(StateEnum::BubbleControl);
    return true;
}

void Enemy::BurstBubble() {
    inBubble = false;
    if (bubble) {
        bubble->Hide();
    }
}

void Enemy::SetBubbleDown() {
    if (inBubble) {
        BurstBubble();
        SetState(StateEnum::BubbleDown);
    }
}

void Enemy::BubbleDead() {
    BurstBubble();
    if (isDead) {
        return;
    }
    // Set by hand, since this path does not go through GoToDead.
    isDead = true;
    BecomeCorpse();
    // A ground enemy may be in this list because of its bubble.
    Data::self->curSkyEnemyBionts.Remove(this);
    ShowDead();
}

bool Enemy::GetIsCanBeAdsorption(Ref<Tornado> holder) {
    // More than a question: a true answer means the enemy has already been put into the Adsorption
    // state and has noted its holder.
    if (!CanBeCaptured() || curStateType == StateEnum::BubbleControl) {
        return false;
    }
    SetState(StateEnum::Adsorption);
    tornado = holder;
    return true;
}

void Enemy::SetOverAdsorption() {
    const Object& player = Player::self->Owner();
    // Puts the enemy back at the player's depth before turning it, as being held may have moved it
    // off that line.
    Tool::SetPositionX(Owner(), player.Position().x);
    LookAlongZ(player);
    if (!IsFaceRight()) {
        FaceModel(false);
    }
    SetState(StateEnum::Hurt);
    tornado = nullptr;
}

// Dying

void Enemy::GoToDead() {
    if (!isDead) {
        // Set before anything else, so that further hits are refused and FinishBuff skips Idle.
        // SetState then reaches EnemyDead through SetAnimParam.
        isDead = true;
        FinishBuff();
        SetState(StateEnum::Dead);
    }
}

void Enemy::BecomeCorpse() {
    isStandBy = false;
    myShowHpBar.SetDispose();
    SetShadowShown(false);
    SoundEffectMgr::self->SetPlayEffectAC(DeadAudioClip);
}

void Enemy::EnemyDead() {
    // Has to come first: the dead line's flight and the flag bearers' slide are tweens on this
    // same object, and would be killed if this ran after them.
    Tween::KillAll(Owner());
    BecomeCorpse();
    SetSpawnCoin();
    if (isHaveDeadLine) {
        const Ref<Object> line = Random::Pick(Data::self->deadLines);
        Data::self->objectPool->SetSpawn(line, Owner().Position())->Get<DeadLine>()->SetDeadMove(*this);
    }
    SpecialDealDeadAni(Owner().Name());
}

void Enemy::SpecialDealDeadAni(std::string_view enemyName) {
    const int death = Random::Int(0, curEnemyDeadAniCount);
    if (death == kSlidingDeath && IsFlagBearer(enemyName)) {
        Tween::MoveZ(Owner(), Owner().Position().z + kSlideDistance, kSlideSeconds);
    }
    // Written before SetAnimParam sets "StateI", so the death state starts with the right clip.
    myAnimator->SetFloat("DeadI", static_cast<float>(death));
}

void Enemy::SetSpawnCoin() {
    if (addRewardObj.rewardObj) {
        addRewardObj.SetAddRewardObj(Owner());
    }
}

void Enemy::ShowDead() {
    // For a levitating corpse CheckCorpseHasFallen starts the sequence instead, once it lies
    // still.
    if (!isNeedLevitate) {
        Run(StartDead());
    }
}

void Enemy::ShowDeadClip() {
    if (!_Dead.empty()) {
        SoundEffectMgr::self->SetPlayEffectAC(_Dead[0].effectAC);
    }
}

Routine Enemy::StartDead() {
    for (const DeadClass& effect : _Dead) {
        // With `isNeedDeadClip` the effects are silent here, and ShowDeadClip plays the first
        // one's sound.
        SpawnDeathEffect(effect, !isNeedDeadClip);
        // With delays of 0.5 and 1, the second effect appears after 0.5 seconds and the body goes
        // after 1.5.
        co_await Seconds(effect.EffectCD);
    }
    // A dead line hides it at the end of the flight.
    if (!isHaveDeadLine) {
        Owner().Hide();
    }
}

void Enemy::SpawnDeathEffect(const DeadClass& effect, bool withSound, bool mayShake) {
    const Vec3 position = effect.effectPointTF ? effect.effectPointTF->Position() : bodyCenterV3;
    Data::self->objectPool->SetSpawn(effect.EffectObj, position);
    if (withSound) {
        SoundEffectMgr::self->SetPlayEffectAC(effect.effectAC);
    }
    if (mayShake && effect.isShakeCamera) {
        CameraMgr::self->shakeScreen(CameraMgr::ShakeType::shakeType1);
    }
}

void Enemy::CheckCorpseHasFallen() {
    if (!isNeedLevitate) {
        return;
    }
    recordDownPosTime -= Time::Delta();
    if (recordDownPosTime > 0) {
        return;
    }
    // Two looks at nearly the same place mean it has landed: heights of 5, 3, 1 and 1 settle at
    // the fourth look.
    if (Near(Owner().Position(), recordDownPos)) {
        // Cleared before the sequence runs, so that the next update does not start it again and
        // LeaveTheLiving can take the enemy off the lists.
        isNeedLevitate = false;
        Log::Info("浮空下落完毕执行原先死亡逻辑");
        Run(StartDead());
    } else {
        recordDownPos = Owner().Position();
        recordDownPosTime = kCorpseRestSeconds;
    }
}
