/*
 * Flies the plane's missile in stages, which Update picks from three flags: it drops with a dark
 * engine, dips while it speeds up, and then homes in. OnEnable resets it and PlanFlight picks the
 * target and angles; without a usable target it skips the stages and flies straight ahead.
 * Closeness to the plane's current target or a collision with the planned one sets it off, and
 * both end in Explode, which recycles it.
 */
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "player/plane/FollowC.h"
#include "player/weapons/Combat.h"

/// The plane's missile. It drops, lights its engine, dips toward the plane's target and homes in, ever faster.
class FollowCSkillBullet : public Component {
public:
    int hurtval = 0;
    int attacksadd = 0;                 // for each level of the plane
    HurtType hurttype = HurtType::NON;  // NON counts as HardHurt
    bool isSetDeadLine = false;
    float movedownspeed = 0;
    float skilldowndis = 0;
    float a = 0;                        // its acceleration, in hundreds of units a second squared
    Ref<Object> missileParticle;        // the engine's flame
    Ref<Object> missileParticletuowei;  // its trail
    Ref<Object> PlaneSkillBomParticle;
    AudioClip AttackAudioClip;

private:
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void PlanFlight();
    void ShowEngine(bool isLit) const;
    void Drop();
    bool TryNearHit();
    void Dip();
    void Home();
    void Advance();
    void Explode(Biont& victim, HurtType hurtType);

    Ref<Biont> tarobj;
    int damage = 0;
    Vec3 missileBornPos;
    float speedUpTime = 0;  // when its engine was lit
    float fixDis = 0;       // the way along z over which it dips
    float tarAng = 0;       // the pitch that it dips to
    float leang = 0;        // its yaw
    bool isfinshdown = false;
    bool isFixOver = false;
    bool isNoTarget = false;
};

REGISTER(FollowCSkillBullet, Component,
         FIELDS(hurtval, attacksadd, hurttype, isSetDeadLine, movedownspeed, skilldowndis, a, missileParticle,
                missileParticletuowei, PlaneSkillBomParticle, AttackAudioClip));

namespace {

constexpr float kDipShare = 0.3f;  // of the way to the target
constexpr float kNearEnough = 3;
constexpr float kAccelerationUnit = 100;
constexpr float kPush = 10;
constexpr float kDebuffSeconds = 5;

}  // namespace

void FollowCSkillBullet::OnEnable() {
    // The damage is fixed at launch: hurtval 100, attacksadd 20 and level 3 give 160.
    damage = hurtval + attacksadd * Combat::PlaneLevel();
    missileBornPos = Owner().Position();
    speedUpTime = Time::Now();
    leang = 0;
    fixDis = 0;
    tarAng = 0;
    isfinshdown = false;
    isFixOver = false;
    isNoTarget = false;
    tarobj = nullptr;
    if (FollowC::self) {
        PlanFlight();
    }
    // Without a target there is no drop, so the engine is lit from the start; otherwise Drop
    // lights it.
    ShowEngine(isNoTarget);
}

void FollowCSkillBullet::PlanFlight() {
    tarobj = FollowC::self->existShootBiont;
    if (!tarobj || tarobj->BeInvincible || !Combat::HasAimPoint(*tarobj)) {
        isNoTarget = true;
        return;
    }
    if (FollowC::self->IsToLeft()) {
        // Dip writes absolute angles, so the yaw is kept in leang; otherwise the first dip would
        // turn the missile back to yaw 0.
        leang = 180;
        Owner().Rotate({0, leang, 0});
    }
    if (tarobj->isDead) {
        isNoTarget = true;
        return;
    }
    const Vec3 toTarget = tarobj->GetShootTarPos() - missileBornPos;
    // A target 10 ahead along z and 10 below gives a pitch of 45 and a fixDis of 3. Positive pitch
    // is nose down, so a target above gets a negative angle.
    const float pitch = Angle(toTarget, Euler(0, leang, 0) * kForward);
    fixDis = std::abs(toTarget.z * kDipShare);
    tarAng = toTarget.y > 0 ? -pitch : pitch;
}

void FollowCSkillBullet::ShowEngine(bool isLit) const {
    for (const Ref<Object>& part : {missileParticle, missileParticletuowei}) {
        if (part) {
            part->SetActive(isLit);
        }
    }
}

void FollowCSkillBullet::Update() {
    if (isNoTarget) {
        Advance();
    } else if (!isfinshdown) {
        Drop();
    } else if (TryNearHit()) {
        return;
    } else if (isFixOver) {
        Home();
    } else {
        Dip();
    }
}

void FollowCSkillBullet::Drop() {
    Owner().Translate(-kUp * movedownspeed * Tool::deltaTime);
    // Heights are compared in whole units: born at 10.8 with skilldowndis 3, the drop ends as soon
    // as y is below 8.
    if (std::trunc(Owner().Position().y) <= std::trunc(missileBornPos.y) - skilldowndis) {
        speedUpTime = Time::Now();
        isfinshdown = true;
        ShowEngine(true);
    }
}

// Uses the plane's target of this moment, which may differ from tarobj. The gap in x is ignored: 3
// in z and 2 in y hit, 3.5 in z does not.
bool FollowCSkillBullet::TryNearHit() {
    const Ref<Biont> target = Combat::PlanesTarget();
    if (!target) {
        return false;
    }
    const Vec3 gap = target->GetShootTarPos() - Owner().Position();
    if (std::abs(gap.z) > kNearEnough || std::abs(gap.y) > kNearEnough) {
        return false;
    }
    Explode(*target, hurttype == HurtType::NON ? HurtType::HardHurt : hurttype);
    return true;
}

void FollowCSkillBullet::Dip() {
    // A fixDis of 0 must not be divided by; the missile then keeps its heading. Otherwise the
    // pitch grows with the way flown: with tarAng 45 and fixDis 3, it is 22.5 after 1.5.
    if (fixDis != 0) {
        const float flown = std::abs(Owner().Position().z - missileBornPos.z);
        Owner().SetLocalEulerAngles({tarAng * flown / fixDis, leang, 0});
        isFixOver = flown >= fixDis;
    }
    Advance();
}

void FollowCSkillBullet::Home() {
    if (!tarobj || tarobj->BeInvincible || tarobj->isDead || !Combat::HasAimPoint(*tarobj)) {
        // Final for this flight: from the next frame on it keeps its last heading.
        isNoTarget = true;
        return;
    }
    Owner().LookAt(tarobj->GetShootTarPos());
    Advance();
}

void FollowCSkillBullet::Advance() {
    // With a at 0.5, the speed is 20 units a second 0.4 s after speedUpTime.
    const float speed = a * kAccelerationUnit * (Time::Now() - speedUpTime);
    Combat::FlyForward(Owner(), speed * Tool::deltaTime);
}

void FollowCSkillBullet::OnTriggerEnter(Collider& other) {
    if (tarobj && Combat::EnemyOf(other) == tarobj && !tarobj->isDead) {
        Explode(*tarobj, HurtType::HardHurt);
    }
}

void FollowCSkillBullet::Explode(Biont& victim, HurtType hurtType) {
    Combat::Spawn(PlaneSkillBomParticle, Owner().Position());
    Combat::PlaySound(AttackAudioClip);
    victim.SetReceiveAttack(damage, kForward * kPush, false, hurtType, kDebuffSeconds, isSetDeadLine);
    Pool::SetRecycleOrDestroy(Owner());
}
