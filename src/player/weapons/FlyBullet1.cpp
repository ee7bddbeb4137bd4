/*
 * Carries a bullet along a sine curve over z, with heights counted from where it was enabled. A
 * frame checks for the end, tests for a hit at the present place, then goes halfway to the curve's
 * next point and turns. A hit plays its sound and effect and then passes through End, which also
 * serves bullets that run out of time or leave the view.
 */
#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "player/tank/Player.h"
#include "player/weapons/FlyBullet.h"

/// A bullet that rides a sine wave along the level, in the plane of play.
class FlyBullet1 : public FlyBullet {
public:
    // Its height over its start is a * sin(b * z + c) + d.
    float a = 0;
    // Radians per unit of z: the wave repeats after 2 * pi / b.
    float b = 0;
    float c = 0;
    float d = 0;
    bool isLookAt = false;   // it faces the way it flies
    bool isPositive = true;  // false shifts the wave's phase by pi / (2 * b)

private:
    void OnLoaded(const Json& source) override;
    void OnEnable() override;
    void Update() override;

    void TryHit();
    void TryTarget(Biont& target);
    Vec3 GetPos() const;
    void fixAngle(Vec3 pos);
    void SetTriggerOperate(Vec3 pos);
    void End();

    float originY = 0;
};

REGISTER(FlyBullet1, FlyBullet, FIELDS(a, b, c, d, isLookAt, isPositive));

void FlyBullet1::OnLoaded(const Json& source) {
    // GetPos divides by b when isPositive is false, so such data is refused at load instead of
    // giving a broken height in flight.
    if (!isPositive && b == 0) {
        source.Fail("a wave that is not isPositive needs a b other than 0");
    }
}

void FlyBullet1::OnEnable() {
    FlyBullet::OnEnable();
    // Read again on enabling, since a reused bullet may start at another height.
    originY = Owner().Position().y;
}

void FlyBullet1::Update() {
    // A bullet that ends here still gets this frame's chance to hit.
    if ((isAutoDestroy && IsLifeOver()) || !Combat::IsInViewZ(Owner())) {
        End();
    }
    TryHit();
    const Vec3 next = Slerp(Owner().Position(), GetPos(), 0.5f);
    // Must come before the move: LookAt needs the old place to look from, and afterwards both
    // points would be the same.
    fixAngle(next);
    Owner().SetPosition(next);
}

void FlyBullet1::TryHit() {
    if (selfType == SelfType::Player) {
        HitTargetBiont = Player::self ? Player::self->AutoAttackEnemy : nullptr;
    }
    if (selfType == SelfType::Player || selfType == SelfType::SupportPlane) {
        if (HitTargetBiont) {
            TryTarget(*HitTargetBiont);
        }
    } else if (HitAhead(curMoveSpeed * Tool::deltaTime)) {
        SetTriggerOperate(Owner().Position());
    }
}

void FlyBullet1::TryTarget(Biont& target) {
    // IsFront is false for bullets that are not the tank's, so a support plane's has to come
    // within the body.
    const bool isReached = IsWithinBody(target, Owner().Position(), target.bodyCenterV3) || IsFront();
    if (!isReached || !CanBeHurt(target)) {
        return;
    }
    Hit(target);
    if (selfType == SelfType::Player) {
        Player::self->SetAddAnger();
    }
    SetTriggerOperate(target.GetShootTarPos());
}

Vec3 FlyBullet1::GetPos() const {
    // Forward().z carries the sign of the flight, so a bullet that faces down z moves down z.
    const float z = Owner().Position().z + (curMoveSpeed + acceleration) * Owner().Forward().z * Time::Delta();
    const float phase = isPositive ? 0 : kPi / (2 * b);
    // With a 2, b 1, c 0, d 0.5, originY 1 and z 0, the height is 1.5, or 3.5 when isPositive is
    // false.
    return {0, a * std::sin(b * z + c + phase) + originY + d, z};
}

void FlyBullet1::fixAngle(Vec3 pos) {
    if (isLookAt) {
        Owner().LookAt(pos);
    } else {
        // Keeps the sign of the heading, which GetPos reads again in the next frame.
        Owner().SetLocalEulerAngles({0, Owner().Forward().z < 0 ? 180 : 0, 0});
    }
}

void FlyBullet1::SetTriggerOperate(Vec3 pos) {
    Combat::PlaySound(hitBiontAC);
    Combat::Spawn(hitBiontEffectObj, pos);
    End();
}

void FlyBullet1::End() {
    Combat::Spawn(destroyEffectObj, Owner().Position());
    Pool::SetRecycleOrDestroy(Owner());
}
