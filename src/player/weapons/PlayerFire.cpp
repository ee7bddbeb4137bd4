/*
 * Runs a gun on two timers, one between shots and one between bursts, and fires when both have run
 * out. Each frame Update settles the burst, moves the sweep and then shoots, so a shot uses the
 * angle of its own frame. Shoot fires one entry picked by weight or all of them, and creatBullet
 * draws a start point in the band, derives the rotation from its height and spawns the bullet.
 */
#include "player/weapons/PlayerFire.h"

#include "engine/core/Random.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "player/tank/Player.h"
#include "player/weapons/FlyBullet.h"

ENUM(PlayerFire::TiltType, Normal, Special);
RECORD(PlayerFire::BulletType, FIELDS(BulletObj, Point, creatMutiple, isCanTitle, titleAngle, titleType));
REGISTER(PlayerFire, Component,
         FIELDS(isMoreBulletCreat, Bullets, FirePoint, FireEffect, AttackAudioClip, bulletCreatRadius,
                bulletCreatRadiusZ, bulletCreatTitleHeigh, delayTm, CurFireCD, IsSecondShootType, SecondShootNum,
                SecondShootIntervalTm, beChangeRotate, minChangeAngle, maxChangeAngle, changeAngleSpeed, maxAngleX),
         STATE(tempFireCd, CurSecondIntervalTm, CurSecondShootNum, curChangeAngle));

namespace {

/// A bullet that flies off the lane, away from the camera, would be too small to follow.
constexpr float kScaleOffTheLane = 3;

void SendAtTargetOffTheLane(Object& bullet) {
    const Ref<FlyBullet0> flyer = bullet.Get<FlyBullet0>();
    const Ref<Biont> target = Player::self->AutoAttackEnemy;
    if (flyer && target && target->isSideBiont) {
        bullet.SetLocalScale(kScaleOffTheLane);
        flyer->SetDir(target->GetShootTarPos(), false);
    } else {
        // A pooled bullet may still have the larger scale from an earlier shot.
        bullet.SetLocalScale(1);
    }
}

}  // namespace

void PlayerFire::OnLoaded(const Json& source) {
    const auto isComplete = [this](const BulletType& type) {
        // Shoot uses these references unchecked, and which point it needs depends on the mode.
        return type.BulletObj && (isMoreBulletCreat ? type.Point : FirePoint);
    };
    if (Bullets.empty() || !std::ranges::all_of(Bullets, isComplete)) {
        source.Fail("a gun needs Bullets, each with a BulletObj and a point to start from");
    }
}

void PlayerFire::OnEnable() {
    tempFireCd = delayTm;
    CurSecondIntervalTm = 0;
    CurSecondShootNum = 0;
    curChangeAngle = 0;
    beAngleAdd = false;
}

void PlayerFire::Update() {
    if (!Player::self) {
        return;
    }
    UpdateBurst();
    tempFireCd -= Tool::deltaTime;
    UpdateChangelAngle();
    if (tempFireCd <= 0 && CurSecondIntervalTm <= 0) {
        Shoot();
    }
}

void PlayerFire::UpdateBurst() {
    if (!IsSecondShootType) {
        return;
    }
    // With SecondShootNum 3, CurFireCD 0.1 and SecondShootIntervalTm 1, three shots 0.1 s apart
    // are followed by a pause of about 1 s. The shot timer runs on during the pause.
    if (CurSecondShootNum >= SecondShootNum) {
        CurSecondIntervalTm = SecondShootIntervalTm;
        CurSecondShootNum = 0;
    }
    Combat::CountDown(CurSecondIntervalTm);
}

void PlayerFire::UpdateChangelAngle() {
    if (!beChangeRotate) {
        return;
    }
    // The sweep starts at 0 and heads for minChangeAngle first. It is clamped at each end, so a
    // long frame cannot carry it past the limits.
    curChangeAngle += (beAngleAdd ? changeAngleSpeed : -changeAngleSpeed) * Tool::deltaTime;
    if (beAngleAdd ? curChangeAngle > maxChangeAngle : curChangeAngle < minChangeAngle) {
        curChangeAngle = beAngleAdd ? maxChangeAngle : minChangeAngle;
        beAngleAdd = !beAngleAdd;
    }
}

void PlayerFire::Shoot() {
    Combat::PlaySound(AttackAudioClip);
    tempFireCd = CurFireCD;
    if (isMoreBulletCreat) {
        for (int i = 0; i < Bullets.Count(); ++i) {
            creatBullet(i, *Bullets[i].Point);
        }
    } else {
        creatBullet(getBulletType(), *FirePoint);
    }
    ++CurSecondShootNum;
}

int PlayerFire::getBulletType() const {
    // Each entry takes its share off the roll: with shares 0.7 and 0.3, a roll of 0.8 leaves 0.1
    // and picks the second. If the shares add up to less than the roll, the first entry is used.
    float roll = Random::Float();
    for (int i = 0; i < Bullets.Count(); ++i) {
        if (roll <= Bullets[i].creatMutiple) {
            return i;
        }
        roll -= Bullets[i].creatMutiple;
    }
    return 0;
}

void PlayerFire::creatBullet(int num, const Object& oriPos) {
    const BulletType& type = Bullets[num];
    const Vec3 offset = DrawStartOffset(type);
    const Quat rotation = StartRotation(type, oriPos, offset.y);
    SendAtTargetOffTheLane(*Combat::Spawn(type.BulletObj, oriPos.Position() + offset, rotation));
    if (FireEffect) {
        FireEffect->Show();
    }
}

Vec3 PlayerFire::DrawStartOffset(const BulletType& type) const {
    // Kinds that cannot tilt stay out of the outer strip: with a radius of 2 and a strip of 0.5,
    // they start within 1.5 of the middle, the others within 2.
    const float reach = type.isCanTitle ? bulletCreatRadius : bulletCreatRadius - bulletCreatTitleHeigh;
    const float y = Random::Float(-reach, reach);
    return {0, y, isMoreBulletCreat ? Random::Float(0, bulletCreatRadiusZ) : 0};
}

Quat PlayerFire::StartRotation(const BulletType& type, const Object& oriPos, float height) const {
    Vec3 angles = oriPos.EulerAngles();
    if (type.isCanTitle && std::abs(height) >= bulletCreatRadius - bulletCreatTitleHeigh) {
        angles.x += height > 0 ? type.titleAngle : -type.titleAngle;
    }
    angles.x += curChangeAngle;
    // Angles from 180 up stand for an upward pitch and are left alone: with maxAngleX 45, 60
    // becomes 45 but 350 stays.
    if (angles.x > maxAngleX && angles.x < 180) {
        angles.x = maxAngleX;
    }
    return Euler(angles);
}
