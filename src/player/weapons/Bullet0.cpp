/*
 * Drives a bullet from its appearance to its end. SetInit works out the damage, starts the routine
 * that opens the box, and sets the clock for its end. Update then moves the bullet and paces
 * repeated hits, while the trigger callbacks sort what it touches into targets and ground. An
 * ended bullet is only hidden, and enabling it again starts a new flight.
 */
#include "player/weapons/Bullet0.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "state/Data.h"

REGISTER(Bullet, Component, FIELDS(selfType), STATE(attackTargetLayer));
ENUM(Bullet0::SceneAffectMode, Null, Destroy, Stay);
ENUM(Bullet0::AttackMode, Once, Loop, Collider);
ENUM(Bullet0::ForceType, RelativeWorld, RelativeSelf, RandomZ);
REGISTER(Bullet0, Bullet,
         FIELDS(AttackBase, AttackAddWithlevel, hurtType, DebuffTm, DebuffTmAddWithLevel, isSetDeadLine, forceType,
                forceV3, attackMode, attackCd, triggerDelayTime, isAutoStopTrigger, autoStopTriggerTime, speed,
                rigibadyForce, isAutoDestroy, autoDestroyDelayTime, isPenetrateTarget, sceneAffectMode,
                beColliderGroundDestroy, isCameraShake, shakeType, bornAC, hitBiontAC, hitBiontEffectObj,
                destroyEffectObj, destroyEffectPos, attack, IsCriticl, debuffTm),
         STATE(curSpeed, haseShake));

namespace {

constexpr float kUsualTriggerDelay = 0.1f;
constexpr float kOnceWindow = 0.1f;

}  // namespace

void Bullet::SetCheckTargetLayerMask() {
    // A support plane's bullet keeps the layer that it was given.
    if (selfType != SelfType::SupportPlane) {
        attackTargetLayer = Combat::TargetLayer(selfType);
    }
}

void Bullet0::OnLoaded(const Json& source) {
    const Ref<BoxCollider> box = Get<BoxCollider>();
    if (!box || !box->isTrigger || !Has<Rigidbody>()) {
        source.Fail("a Bullet0 needs a BoxCollider that is a trigger, and a Rigidbody");
    }
}

void Bullet0::OnCreate() {
    Bullet::OnCreate();
    myBoxCollider = Get<BoxCollider>();
}

void Bullet0::OnEnable() {
    Get<Rigidbody>()->velocity = rigibadyForce;
    haseShake = false;
    // The first time, Start does this. Later enables get no Start, so a reused bullet has to be
    // set up here.
    if (isStarted) {
        SetInit();
    }
}

void Bullet0::Start() {
    isStarted = true;
    SetInit();
}

void Bullet0::SetInit() {
    Combat::PlaySound(bornAC);
    WorkOutDamage();
    Run(TimeCollider());
    if (isAutoStopTrigger) {
        // Counted from SetInit, not from the opening of the box, so the time must be longer than
        // the trigger delay to cut anything short.
        After(autoStopTriggerTime, [this] { myBoxCollider->SetEnabled(false); });
    }
    curAutoDestroyDelayTime = Tool::time + autoDestroyDelayTime;
    curIsPauseAttack = attackMode == AttackMode::Loop;
    curSpeed = speed;
}

// Player and plane bullets draw a random hit from their role's level, and enemy bullets take a
// fixed one from the chapter's. The other sides are left as they are. Freezing gets a duration
// here only for the player's bullets.
void Bullet0::WorkOutDamage() {
    const bool stuns = hurtType == HurtType::Stun;
    if (selfType == SelfType::Player) {
        SetDamageForRole(Player::self ? Player::self->curLevel : Combat::TankLevel(), Combat::RollForTank,
                         stuns || hurtType == HurtType::Forzen);
    } else if (selfType == SelfType::FollowC) {
        SetDamageForRole(FollowC::self ? FollowC::self->level : Combat::PlaneLevel(), Combat::RollForPlane, stuns);
    } else if (selfType == SelfType::Enemy) {
        attack = AttackBase + AttackAddWithlevel * Data::self->GetChapterLv();
        if (stuns) {
            debuffTm = DebuffTm;
        }
    }
}

void Bullet0::SetDamageForRole(int level, Combat::Damage (*roll)(int), bool hasDebuff) {
    // With a base of 10, 2 more per level and level 3, the roll is made around 10 + 2 * 3 = 16. A
    // debuff of 1 second plus 0.5 per level lasts 2.5.
    const Combat::Damage damage = roll(AttackBase + AttackAddWithlevel * level);
    attack = damage.attack;
    IsCriticl = damage.isCritical;
    if (hasDebuff) {
        debuffTm = DebuffTm + DebuffTmAddWithLevel * static_cast<float>(level);
    }
}

// With a delay of 0 and the Once mode, the box opens after 0.1 seconds and closes at 0.2. In the
// other modes this routine leaves it open.
Routine Bullet0::TimeCollider() {
    const bool isAtOnce = triggerDelayTime < 0;
    if (!isAtOnce) {
        myBoxCollider->SetEnabled(false);
        co_await Seconds(triggerDelayTime == 0 ? kUsualTriggerDelay : triggerDelayTime);
    }
    myBoxCollider->SetEnabled(true);
    if (attackMode == AttackMode::Once) {
        co_await Seconds(isAtOnce ? 0 : kOnceWindow);
        myBoxCollider->SetEnabled(false);
    }
}

void Bullet0::Update() {
    if (curSpeed != 0) {
        Combat::FlyForward(Owner(), curSpeed * Tool::deltaTime);
    }
    if (attackMode == AttackMode::Loop) {
        // Opens the attack for one frame, then pauses it. With an attackCd of 0.5, an opening at
        // 2.0 is followed by pauses until 2.5. OnTriggerStay hits only while it is open.
        curIsPauseAttack = Tool::time < curAttackCdTime;
        if (!curIsPauseAttack) {
            curAttackCdTime = Tool::time + attackCd;
        }
    }
    if (isAutoDestroy && curAutoDestroyDelayTime <= Tool::time) {
        End();
    }
    if (selfType == SelfType::Enemy && Data::self->isGameWin) {
        // Hidden without End, so a won level shows no burst of destroy effects.
        Owner().Hide();
    }
}

void Bullet0::OnTriggerEnter(Collider& other) {
    if (beColliderGroundDestroy && other.Layer() == Data::self->sceneLayer) {
        End();
        Combat::PlaySound(hitBiontAC);
    } else if (attackMode != AttackMode::Loop) {
        SetTriggerOperate(other.Owner());
    }
}

void Bullet0::OnTriggerStay(Collider& other) {
    if (attackMode == AttackMode::Loop && !curIsPauseAttack) {
        SetTriggerOperate(other.Owner());
    }
}

void Bullet0::SetTriggerOperate(Object& other) {
    if (other.Layer() == attackTargetLayer) {
        HitTarget(other);
    } else if (other.Layer() == Data::self->sceneLayer) {
        TouchGround();
    }
    // Any contact that gets here counts, whatever its layer, but only the first in each flight
    // shakes the camera.
    if (isCameraShake && !haseShake) {
        haseShake = true;
        CameraMgr::self->shakeScreen(shakeType);
    }
}

void Bullet0::HitTarget(Object& target) {
    // A target without a Biont takes no damage, yet still gives the sound and effect and can end
    // the bullet.
    if (const Ref<Biont> victim = target.Get<Biont>()) {
        victim->SetReceiveAttack(attack, GetForceV3(), IsCriticl, hurtType, debuffTm, isSetDeadLine);
    }
    Combat::PlaySound(hitBiontAC);
    Combat::Spawn(hitBiontEffectObj, target.Position());
    if (!isPenetrateTarget) {
        End();
    }
}

void Bullet0::TouchGround() {
    if (sceneAffectMode == SceneAffectMode::Stay) {
        curSpeed = 0;
    } else if (sceneAffectMode == SceneAffectMode::Destroy) {
        End();
    }
    Combat::PlaySound(hitBiontAC);
}

Vec3 Bullet0::GetForceV3() const {
    if (forceType == ForceType::RelativeSelf) {
        return Owner().TransformDirection(forceV3);
    }
    if (forceType == ForceType::RandomZ) {
        // With a z of 3, the push lies anywhere from -3 to 3, so it may go either way.
        return WithZ(forceV3, Random::Float(-forceV3.z, forceV3.z));
    }
    return forceV3;
}

void Bullet0::End() {
    Combat::Spawn(destroyEffectObj, Owner().Position() + destroyEffectPos);
    Owner().Hide();
}
