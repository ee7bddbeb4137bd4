/*
 * Supplies the defaults that actors in a level share: where to aim at them, where to draw a hit,
 * whom they attack and whether they are in view. Aiming and hit drawing rest on bodyCenterV3, so
 * they are only as fresh as the actor's last update of it. View tests go through the level's
 * current axis.
 */
#include "player/Biont.h"

#include "enemies/zones/EnemyCreat.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"

ENUM(BiontType, None, SLM, BaoZhaSLM, VRK, QiQiuDaZui, PangXie, QiQiuPangXie, XiYi, TouKuiMao, XiaoHuoLong, DaYan, DSG,
     XSG, FLYPangXie, PigNormal, PigShield);

REGISTER(Biont, Component,
         FIELDS(maxHp, curHp, MyTFHeigh, myTFWidth, shadowTF, isBoss, isAwake, BeInvincible, isNeedLevitate,
                isNeedRotate, isNeedInitRotate, isSideBiont, isPosDistance, biontType, myAnimator, thisCapsuleCollider),
         STATE(bodyCenterV3, isDead, BeTrackered, curDebuffType, attackTargetObj),
         CALLS(SetReceiveAttack, SetDisappear));

// The base ignores hits; an actor that can be hurt overrides this.
void Biont::SetReceiveAttack(int /*attack*/, Vec3 /*force*/, bool /*isCrit*/, HurtType /*hurtType*/, float /*debuffTm*/,
                             bool /*isSetDeadLine*/) {}

Vec3 Biont::GetShootTarPos() {
    const Ref<Object> point = AimPoint();
    return point ? point->Position() : bodyCenterV3;
}

// Pulls the point into the capsule's extent in height and depth and leaves x alone. With the
// centre at y 1, height 2 and radius 0.5, the reach is 1.5, so a hit at y 5 is drawn at 2.5. The
// actor must have a capsule.
Vec3 Biont::GetDamagePosition(Vec3 damagePos) {
    const CapsuleCollider& capsule = *GetCapsuleCollider();
    const float reachY = capsule.height / 2 + capsule.radius;
    return {damagePos.x, std::clamp(damagePos.y, bodyCenterV3.y - reachY, bodyCenterV3.y + reachY),
            std::clamp(damagePos.z, bodyCenterV3.z - capsule.radius, bodyCenterV3.z + capsule.radius)};
}

void Biont::SetAttackTarget() {
    attackTargetObj = Player::self && !Player::self->isDead ? Player::self : nullptr;
}

// Looks the animator up on first use and keeps it; while none is found, each call searches again.
Ref<Animator> Biont::GetAnimator() {
    if (!myAnimator) {
        myAnimator = Owner().GetInChildren<Animator>();
    }
    return myAnimator;
}

Ref<CapsuleCollider> Biont::GetCapsuleCollider() {
    if (!thisCapsuleCollider) {
        thisCapsuleCollider = Get<CapsuleCollider>();
    }
    return thisCapsuleCollider;
}

bool Biont::GetBeInCamera() const {
    return Data::self->isPlayerTrunX ? GetBeInCameraX() : GetBeInCameraZ();
}

bool Biont::GetBeInCameraX() const {
    return CameraMgr::self->IsInCameraViweX(Owner().Position().x, 0);
}

bool Biont::GetBeInCameraY() const {
    return CameraMgr::self->IsInCameraViewY(Owner().Position().y, 0);
}

bool Biont::GetBeInCameraZ() const {
    CameraMgr& camera = *CameraMgr::self;
    const Vec3 position = Owner().Position();
    if (!isPosDistance) {
        return camera.IsInCameraViewZ(position.z, 0);
    }
    // The corners are taken at the actor's own distance from the camera along x, and both ends
    // count as in view.
    const auto corners = camera.GetCorners(camera.Owner().Position().x - position.x);
    return corners[0].z <= position.z && position.z <= corners[1].z;
}

// Links both ways, so the zone must not be null.
void Biont::InitParent(Ref<EnemyCreat> parent) {
    parentCreate = parent;
    parent->AddBiontCreated(*this);
}
