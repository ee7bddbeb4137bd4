/*
 * Fires the plane's volleys in the sky and takes the bullets through to their hit. FlyShoot counts
 * down its cooldown, picks a kind by weight for each fire point and spawns it through the pool. On
 * enabling, a FlyShootBullet settles its damage and starts its BulletMovePath, which then moves it
 * once a frame. Touching an enemy's collider in view spends the bullet. As bullets are reused,
 * enabling sets the flight up anew and disabling puts the rotations back.
 */
#include "player/weapons/FlyShoot.h"

#include <cmath>

#include "enemies/fly/ObjectBase.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "player/plane/FollowC.h"
#include "state/Data.h"
#include "state/GameDataSave.h"

ENUM(BulletPathEnum, ShootLine, ShootTrackStart, ShootTrackAlways);
ENUM(FlyShoot::TiltType, Normal, Special);
RECORD(BulletMovePath, FIELDS(pathEnum, moveSpeed, moveAspeed, targetTF, targetPos), STATE(curMoveSpeed));
RECORD(FlyShoot::BulletType, FIELDS(BulletObj, creatMutiple, isCanTitle, titleAngle, titleType));
REGISTER(FlyShoot, Component,
         FIELDS(Bullets, FirePoint, bulletCreatRadius, bulletCreatTitleHeigh, delayTm, CurFireCD, IsSecondShootType,
                SecondShootNum, SecondShootIntervalTm, AttackAudioClip),
         STATE(CurSecondIntervalTm, CurSecondShootNum, tempFireCd));
REGISTER(FlyShootBullet, Component,
         FIELDS(bulletTF, DeadEffect, hurtt, movePath, isSelfDamege, damageBase, damageAddWithLevel),
         STATE(attackDamage, distanceCamera));

// Goes by the tag alone, so callers must still look up the actor and cope with finding none.
bool IsEnemyTag(const Collider& other) {
    return other.Tag() == "Enemy" || other.Tag() == "FlyEnemy";
}

// The flight

void BulletMovePath::SetStartMove(Ref<Object> parent, Ref<Object> target) {
    // A null argument leaves the parent or the target as it was; the speed starts over in any
    // case.
    if (parent) {
        parentTF = parent;
    }
    if (target) {
        targetTF = target;
        targetPos = target->Position();
    }
    SetInit();
}

void BulletMovePath::SetInit() {
    curMoveSpeed = moveSpeed;
    // This is the single turn that ShootTrackStart makes. From here on it moves just as ShootLine
    // does.
    if (pathEnum == BulletPathEnum::ShootTrackStart && parentTF) {
        parentTF->LookAt(targetPos);
    }
}

void BulletMovePath::UpdateSpeed() {
    curMoveSpeed += Tool::deltaTime * moveAspeed;
}

void BulletMovePath::UpdateMove() {
    // The gain comes first and counts in the same frame: speed 10, moveAspeed 5 and a frame of 0.1
    // give 10.5 and a step of 1.05.
    UpdateSpeed();
    switch (pathEnum) {
        case BulletPathEnum::ShootLine:
            MoveShootLine();
            break;
        case BulletPathEnum::ShootTrackStart:
            MoveShootTrackStart();
            break;
        case BulletPathEnum::ShootTrackAlways:
            MoveShootTrackAlways();
            break;
    }
}

void BulletMovePath::MoveShootLine() {
    if (parentTF) {
        parentTF->Translate(kForward * curMoveSpeed * Tool::deltaTime);
    }
}

void BulletMovePath::MoveShootTrackAlways() {
    if (parentTF) {
        parentTF->LookAt(targetPos);
    }
    MoveShootLine();
}

// The gun

void FlyShoot::OnEnable() {
    // The first volley waits for delayTm, and later ones for CurFireCD.
    tempFireCd = delayTm;
    CurSecondIntervalTm = 0;
    CurSecondShootNum = 0;
}

void FlyShoot::Update() {
    if (IsSecondShootType) {
        // With SecondShootNum 3 and SecondShootIntervalTm 2, the frame after the third volley
        // starts a pause of 2 seconds and a new count.
        if (CurSecondShootNum >= SecondShootNum) {
            CurSecondIntervalTm = SecondShootIntervalTm;
            CurSecondShootNum = 0;
        }
        if (CurSecondIntervalTm > 0) {
            CurSecondIntervalTm -= Tool::deltaTime;
        }
    }
    // Runs on during the pause between bursts, so a cooldown shorter than the pause doesn't delay
    // the next burst.
    tempFireCd -= Tool::deltaTime;
    if (tempFireCd > 0 || CurSecondIntervalTm > 0) {
        return;
    }
    SoundEffectMgr::self->SetPlayEffectAC(AttackAudioClip);
    tempFireCd = CurFireCD;
    for (const Ref<Object>& point : FirePoint) {
        // The pick is made for each point, so one volley can mix kinds.
        creatBullet(getBulletType(), *point);
    }
    ++CurSecondShootNum;
}

int FlyShoot::getBulletType() const {
    // Walks the shares and takes off those it passes. With shares 0.5, 0.3 and 0.2, a pick of 0.6
    // passes the first, becomes 0.1 and lands on index 1.
    float pick = Random::Float(0, 1);
    for (int index = 0; index < static_cast<int>(Bullets.size()); ++index) {
        if (pick <= Bullets[index].creatMutiple) {
            return index;
        }
        pick -= Bullets[index].creatMutiple;
    }
    // Reached when the shares add up to less than the pick, or when there are no kinds;
    // creatBullet then turns the index down.
    return 0;
}

void FlyShoot::creatBullet(int num, const Object& oriPos) {
    if (num < 0 || num >= static_cast<int>(Bullets.size()) || !Bullets[num].BulletObj) {
        return;
    }
    const BulletType& kind = Bullets[num];
    const Vec3 point = oriPos.Position();
    // Kinds that can't tilt are kept out of the rim. With a radius of 2 and a rim of 0.5, they
    // appear within 1.5 of the point, the others within 2.
    const float reach = kind.isCanTitle ? bulletCreatRadius : bulletCreatRadius - bulletCreatTitleHeigh;
    const float x = Random::Float(point.x - reach, point.x + reach);
    const float y = Random::Float(point.y - reach, point.y + reach);
    float tilt = 0;
    if (kind.isCanTitle && std::abs(y - point.y) >= bulletCreatRadius - bulletCreatTitleHeigh) {
        // With those numbers, a bullet 1.7 above the point gets titleAngle, one 1.7 below gets its
        // negative, and one 1 above stays level.
        tilt = y > point.y ? kind.titleAngle : -kind.titleAngle;
    }
    Data::self->objectPool->SetSpawn(kind.BulletObj, {x, y, point.z}, Euler({tilt, 0, 0}))->Show();
}

// Its bullets

void FlyShootBullet::OnCreate() {
    if (bulletTF) {
        // Remembers the rotations the bullet was made with, which OnDisable restores, so no flight
        // leaves its turn to the next.
        localRotation = bulletTF->LocalRotation();
    }
    eulerAngles = Owner().EulerAngles();
}

void FlyShootBullet::OnEnable() {
    FollowC* plane = FollowC::self.Pointer();
    if (isSelfDamege && plane) {
        attackDamage = plane->GetDamage();
    } else {
        // Without a plane in play, the level is that of the chosen one. With damageBase 10,
        // damageAddWithLevel 2 and level 5, the damage is 20.
        const int planeId = plane ? plane->id : Data::self->curFollowCI;
        attackDamage = damageBase + damageAddWithLevel * GameDataSave::GetLevel(RoleType::T_Plane, planeId);
    }
    // No target is passed, so the path keeps the targetPos it already has.
    movePath.SetStartMove(Owner(), nullptr);
    if (plane) {
        // Puts the bullet at the plane's depth. It must come before distanceCamera is measured,
        // which depends on x.
        Tool::SetPositionX(Owner(), plane->Owner().Position().x);
    }
    const Ref<Camera> camera = Camera::Main();
    distanceCamera = camera ? std::abs(Owner().Position().x - camera->Owner().Position().x) : 0;
}

void FlyShootBullet::OnDisable() {
    if (bulletTF) {
        bulletTF->SetLocalRotation(localRotation);
    }
    Owner().SetEulerAngles(eulerAngles);
}

void FlyShootBullet::OnTriggerEnter(Collider& other) {
    // Enemies touched outside the view take no damage, and the bullet flies on.
    if (!Tool::CheckInCamera(Owner(), distanceCamera) || !IsEnemyTag(other)) {
        return;
    }
    // A tagged collider without an ObjectBase takes no damage but still uses up the bullet.
    if (const Ref<ObjectBase> target = other.Owner().Get<ObjectBase>()) {
        AddBulletEffect(*target);
        if (hurtt == HurtType::NON) {
            // Written to the field itself, so it stays Red for later flights.
            hurtt = HurtType::Red;
        }
        target->SetReceiveAttack(attackDamage, kZero, false, hurtt, 0, false);
    }
    Pool::SetRecycleOrDestroy(Owner());
}

void FlyShootBullet::AddBulletEffect(Biont& tfobj) {
    if (DeadEffect) {
        const Vec3 place = tfobj.GetDamagePosition(Owner().Position());
        Data::self->objectPool->SetSpawn(DeadEffect, place, kNoRotation)->Show();
    }
}
