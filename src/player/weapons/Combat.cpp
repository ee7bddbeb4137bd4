/*
 * Gives weapons and skills one way to draw damage, find targets and spawn effects. The functions
 * keep no state of their own: they read the level's Data, the tank and the partner plane at the
 * moment of the call. Several answer with null or an empty optional when there is nothing to find,
 * and callers must check for that.
 */
#include "player/weapons/Combat.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "world/camera/CameraMgr.h"

ENUM(BulletSide, Player, Enemy, FollowT, FollowC, SupportPlane);

namespace Combat {
namespace {

Damage Roll(int base, RoleType roleType) {
    const Data::PlayerProperty& role = Data::self->PropertyOf(roleType, Data::self->RoleInUse(roleType));
    const auto middle = static_cast<float>(base);
    // With a base of 100 and percents of 0.9 and 1.1, the hit lies between about 90 and 110. A 105
    // is critical, but exactly 100 is not.
    const int attack = ToInt(Random::Float(middle * role.MinDamagePercent, middle * role.MaxDamagePercent));
    return {attack, attack > base};
}

}  // namespace

Damage RollForTank(int base) {
    return Roll(base, RoleType::T_Tank);
}

Damage RollForPlane(int base) {
    return Roll(base, RoleType::T_Plane);
}

int TankLevel() {
    return GameDataSave::GetLevel(RoleType::T_Tank, Data::self->curPlayerI);
}

int PlaneLevel() {
    // A skill goes on when its plane has been taken out of play.
    return GameDataSave::GetLevel(RoleType::T_Plane, FollowC::self ? FollowC::self->id : Data::self->curFollowCI);
}

int TargetLayer(BulletSide side) {
    return Layers::Index(side == BulletSide::Enemy ? "Player" : "Enemy");
}

Ref<Biont> EnemyOf(const Collider& collider) {
    // May be null even on the enemies' layer, when the collider's object has no Biont itself.
    return collider.Layer() == Data::self->enemyLayer ? collider.Get<Biont>() : nullptr;
}

bool HasAimPoint(Biont& actor) {
    return !Near(actor.GetShootTarPos(), kZero);
}

Ref<Biont> PlanesTarget() {
    const Ref<Biont> target = FollowC::self ? FollowC::self->existShootBiont : nullptr;
    return target && HasAimPoint(*target) ? target : nullptr;
}

void Hit(Biont& victim, Damage damage, HurtType hurtType) {
    victim.SetReceiveAttack(damage.attack, kZero, damage.isCritical, hurtType, 0, false);
}

bool IsFloatingCorpse(const Biont& biont) {
    return biont.isDead && biont.isNeedLevitate && biont.GetBeInCameraY();
}

void KeepAfloat(Biont& corpse) {
    if (const Ref<Rigidbody> body = corpse.Get<Rigidbody>()) {
        body->AddForce(kUp * Player::self->levitateFouce);
    }
}

List<Ref<Biont>> AllEnemies() {
    // Works on a copy, so dropping the empty references leaves the level's own lists as they were.
    List<Ref<Biont>> enemies = Data::self->curGroundEnemyBionts;
    enemies.insert(enemies.end(), Data::self->curSkyEnemyBionts.begin(), Data::self->curSkyEnemyBionts.end());
    enemies.RemoveIf([](const Ref<Biont>& enemy) { return !enemy; });
    return enemies;
}

bool IsInViewZ(const Object& object) {
    return CameraMgr::self && CameraMgr::self->IsInCameraViewZ(object.Position().z, 0);
}

std::optional<Vec3> GroundBelow(Vec3 point, float reach) {
    const std::optional<RaycastHit> hit = Physics::Raycast(point, -kUp, reach, Data::self->sceneLayerMask);
    return hit ? std::optional(hit->point) : std::nullopt;
}

Ref<Object> Spawn(const Ref<Object>& optionalTemplate, Vec3 position, Quat rotation) {
    return optionalTemplate ? Data::self->objectPool->SetSpawn(optionalTemplate, position, rotation) : nullptr;
}

void PlaySound(const AudioClip& clip) {
    if (clip) {
        SoundEffectMgr::self->SetPlayEffectAC(clip);
    }
}

void FlyForward(Object& shot, float distance) {
    shot.Translate(kForward * distance);
}

bool CountDown(float& secondsLeft) {
    // A timer that has already run out answers false, so the end is reported once. With steps of
    // 0.016, a timer at 0.02 goes to 0.004 and answers false, then to -0.012 and answers true,
    // then stays there and answers false.
    if (secondsLeft <= 0) {
        return false;
    }
    secondsLeft -= Tool::deltaTime;
    return secondsLeft <= 0;
}

}  // namespace Combat
