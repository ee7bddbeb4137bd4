/*
 * Gives the bullets of the tank, its helpers and its enemies their common ground: damage and
 * lifetime fixed on enabling, aiming, and the hit tests that the flying kinds call from their own
 * frame step. OnEnable works the damage out into curAttack and Hit deals it later, so a level
 * gained in mid-flight changes nothing. With no frame step here, the plain kind strikes through
 * OnTriggerEnter.
 */
#include "player/weapons/FlyBullet.h"

#include "engine/physics/Physics.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "player/tank/Player.h"
#include "state/Data.h"

REGISTER(FlyBullet, Component,
         FIELDS(selfType, isAutoDestroy, autoDestroyDelayTime, Damage, DamageAddWithLevel, isCirticl, moveSpeed,
                acceleration, spriteTF, destroyEffectObj, hitBiontEffectObj, bornAC, hitBiontAC),
         STATE(curAttack, curMoveSpeed, HitTargetBiont));

void FlyBullet::SetDir(Vec3 shootPos, bool isFollowTarget) {
    if (isFollowTarget) {
        Owner().LookAt(shootPos);
    } else {
        // Measured from the tank and not from the muzzle, so bullets aimed at one point from
        // several muzzles fly parallel. A tank must exist here.
        Owner().SetRotation(LookRotation(shootPos - Player::self->Owner().Position()));
    }
}

bool FlyBullet::IsFront() const {
    if (selfType != SelfType::Player || !Player::self || !Player::self->AutoAttackEnemy) {
        return false;
    }
    const Vec3 gap = Player::self->AutoAttackEnemy->bodyCenterV3 - Player::self->bodyCenterV3;
    // Takes the gap along the axis of play without its sign: with a width of 2, a target 1.5 ahead
    // or 1.5 behind both count.
    return std::abs(Data::self->isPlayerTrunX ? gap.x : gap.z) <= Player::self->myTFWidth;
}

void FlyBullet::OnEnable() {
    WorkOutDamage();
    // An absolute moment, renewed on enabling, so a reused bullet gets its whole life again.
    curAutoDestroyDelayTime = Tool::time + autoDestroyDelayTime;
    // Undoes what acceleration added during the last flight.
    curMoveSpeed = moveSpeed;
    Combat::PlaySound(bornAC);
}

void FlyBullet::WorkOutDamage() {
    switch (selfType) {
        case SelfType::Player: {
            const Combat::Damage roll = Combat::RollForTank(Player::self->curAttack);
            curAttack = roll.attack;
            isCirticl = roll.isCritical;
            break;
        }
        // This case and the next leave isCirticl as it was set. With Damage 10, DamageAddWithLevel
        // 3 and level 4, curAttack is 22.
        case SelfType::FollowC:
            curAttack = Damage + DamageAddWithLevel * Combat::PlaneLevel();
            break;
        case SelfType::SupportPlane:
            curAttack = Damage + DamageAddWithLevel * Combat::TankLevel();
            break;
        case SelfType::Enemy:
        case SelfType::FollowT:
            curAttack = Damage + DamageAddWithLevel * Data::self->GetChapterLv();
            isCirticl = false;
            break;
    }
}

void FlyBullet::OnDisable() {
    if (spriteTF) {
        spriteTF->SetLocalRotation(kNoRotation);
    }
}

void FlyBullet::OnTriggerEnter(Collider& other) {
    const Ref<Biont> victim = Combat::EnemyOf(other);
    if (selfType == SelfType::Enemy || !victim || victim->isDead) {
        return;
    }
    Combat::Hit(*victim, {curAttack}, HurtType::NON);
    if (HitTargetBiont) {
        Combat::Spawn(destroyEffectObj, HitTargetBiont->GetShootTarPos());
    }
    Owner().Hide();
}

bool FlyBullet::IsLifeOver() const {
    return curAutoDestroyDelayTime <= Tool::time;
}

void FlyBullet::Hit(Biont& victim) const {
    Combat::Hit(victim, {curAttack, isCirticl}, HurtType::Red);
}

bool FlyBullet::HitAhead(float distance) const {
    const LayerMask targets = LayerMask::Of(Combat::TargetLayer(selfType));
    const std::optional<RaycastHit> hit = Physics::Raycast(Owner().Position(), Owner().Forward(), distance, targets);
    if (!hit) {
        return false;
    }
    // Something on the layer without a Biont still stops the bullet, but takes no damage.
    if (const Ref<Biont> victim = hit->collider->Get<Biont>()) {
        Hit(*victim);
    }
    return true;
}

bool FlyBullet::IsWithinBody(Biont& actor, Vec3 point, Vec3 other) {
    const Ref<CapsuleCollider> capsule = actor.GetCapsuleCollider();
    // Without a capsule the radius is 0, so y and z must match exactly. With radius 1.5, gaps of 1
    // in z and 1.2 in y pass, while 1.6 in y fails.
    const float radius = capsule ? capsule->radius : 0;
    return std::abs(point.z - other.z) <= radius && std::abs(point.y - other.y) <= radius;
}

bool FlyBullet::CanBeHurt(const Biont& actor) {
    return !actor.isDead && !actor.BeInvincible;
}
