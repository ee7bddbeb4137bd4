/*
 * Adapts the common enemy to flight: it prefers a living FollowC as its target, and takes its
 * height from the tank once, when enabled.
 */
#include "enemies/base/SkyEnemy.h"

#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"

REGISTER(SkyEnemy, Enemy, FIELDS(flyheigh));

void SkyEnemy::SetAttackTarget() {
    if (FollowC::self && !FollowC::self->isDead) {
        attackTargetObj = FollowC::self;
    } else {
        Enemy::SetAttackTarget();
    }
}

void SkyEnemy::SubOnEnable() {
    myRigidbody->useGravity = false;
    Tool::SetPositionY(Owner(), Player::self->Owner().Position().y + flyheigh);
}

// Other hurt types are dropped here, so they never reach the base class's reactions.
void SkyEnemy::SetHurtTypeBuff(HurtType hurtType, Vec3 force, float debuffTm) {
    if (hurtType == HurtType::HardHurt || hurtType == HurtType::Red) {
        Enemy::SetHurtTypeBuff(hurtType, force, debuffTm);
    }
}
