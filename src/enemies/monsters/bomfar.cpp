/*
 * Throws a bomb in an arc at a spot chosen once, when it is switched on, so a tank that moves on
 * can get away from it. OnEnable starts FlyTo as a routine, which steers a little each frame.
 * Arriving does nothing by itself: the burst, the damage and the recycling all come from
 * OnTriggerEnter.
 */
#include "enemies/monsters/bomfar.h"

#include "enemies/ground/MonsterKinds.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Register.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "player/tank/Player.h"
#include "state/Data.h"

REGISTER(bomfar, Component, FIELDS(bomeffect, MoveSpeed, attackhurtval, attacksadd, attacktype, bomAC, flyAC));

namespace {

constexpr float kGroundSearch = 300;
constexpr float kDropWithoutGround = 20;
constexpr float kArrivalDistance = 0.5f;

// It aims this far above its goal at first and less as it closes in, which bends its way into an arc.
constexpr float kLoftDegrees = 45;
// The cap applies while more than 14/15 of the way is left; at half way the loft is 22.5 degrees.
constexpr float kMostLoftDegrees = 42;

}  // namespace

void bomfar::OnEnable() {
    SoundEffectMgr::self->SetPlayEffectAC(flyAC);
    Run(FlyTo(LandingPoint()));
}

Vec3 bomfar::LandingPoint() const {
    Vec3 point = Owner().Position();
    // Searches below the bomb and not below the tank, so the height is that of the ground at the
    // throw.
    const auto ground = Physics::Raycast(point, -kUp, kGroundSearch, Data::self->sceneLayerMask);
    point.y = ground ? ground->point.y : point.y - kDropWithoutGround;
    if (Player::self && !Player::self->isDead) {
        point.z = Player::self->Owner().Position().z;
    }
    return point;
}

Routine bomfar::FlyTo(Vec3 tarPos) {
    // The lower bound makes the loop run at least once and keeps the division below from meeting
    // zero.
    const float wholeWay = std::max(Distance(Owner().Position(), tarPos), kArrivalDistance);
    float wayLeft = wholeWay;
    while (wayLeft >= kArrivalDistance) {
        wayLeft = Distance(Owner().Position(), tarPos);
        Owner().LookAt(tarPos);
        // LookAt has just reset the direction, so the loft does not add up from frame to frame.
        Owner().Rotate({-std::min(wayLeft / wholeWay * kLoftDegrees, kMostLoftDegrees), 0, 0});
        // With 0.4 left, a stride of 0.6 is cut to 0.4.
        Owner().Translate(kForward * std::min(MoveSpeed * Time::Delta(), wayLeft));
        co_await NextFrame();
    }
}

void bomfar::OnTriggerEnter(Collider& other) {
    const Data& data = *Data::self;
    const bool isPlayer = other.Layer() == data.playerLayer;
    if (!isPlayer && other.Layer() != data.sceneLayer) {
        return;
    }
    if (isPlayer) {
        if (const Ref<Biont> victim = other.Get<Biont>()) {
            // With attackhurtval 10, attacksadd 2 and chapter level 3, the hit is 16.
            victim->SetReceiveAttack(attackhurtval + attacksadd * data.GetChapterLv(), kZero, false, attacktype, 0,
                                     false);
        }
        if (monsterFox) {
            monsterFox->SetLaugh();
        }
    }
    if (bomeffect) {
        data.objectPool->SetSpawn(bomeffect, Owner().Position());
        SoundEffectMgr::self->SetPlayEffectAC(bomAC);
    }
    Pool::SetRecycleOrDestroy(Owner());
}
