/*
 * Turns a Place into a world position and rotation for effects. PointOf picks the base point,
 * drops it to the ground if asked, and only then adds the offset, so the offset counts from the
 * ground. OnCreate must have found the caster first, because the offset, the rotation and the
 * choice of target all depend on it.
 */
#include "player/skills/SkillEffectPlacer.h"

#include "engine/reflect/Register.h"
#include "player/tank/Player.h"
#include "player/weapons/Combat.h"
#include "world/camera/CameraMgr.h"

ENUM(SkillEffectPlacer::CreatPoint, Self, Target);
RECORD(SkillEffectPlacer::Place, FIELDS(startPoint, isOnGround, addPointLocalV3, isChangeRotate));

namespace {

constexpr float kGroundReach = 100;
constexpr int kLowerLeft = 2;
constexpr int kLowerRight = 3;

}  // namespace

void SkillEffectPlacer::OnCreate() {
    biont = Owner().GetInParents<Biont>();
}

Object& SkillEffectPlacer::Caster() const {
    return biont->Owner();
}

Vec3 SkillEffectPlacer::PointOf(const Place& place, const Object& self, float scale) const {
    Vec3 base = place.startPoint == CreatPoint::Target ? TargetPoint() : self.Position();
    if (place.isOnGround) {
        // If no ground is found within reach, the point keeps its height.
        base = Combat::GroundBelow(base, kGroundReach).value_or(base);
    }
    return base + Caster().TransformDirection(place.addPointLocalV3 * scale);
}

Quat SkillEffectPlacer::RotationOf(const Place& place) const {
    return place.isChangeRotate ? Caster().Rotation() : kNoRotation;
}

Vec3 SkillEffectPlacer::TargetPoint() const {
    if (!biont.As<Player>()) {
        return Player::self->Owner().Position();
    }
    return CameraMgr::self->getCornersPos()[Player::self->isLookRight ? kLowerLeft : kLowerRight];
}
