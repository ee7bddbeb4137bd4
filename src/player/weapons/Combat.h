#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"
#include "player/HurtType.h"

class Biont;
class Collider;

/// Whose a bullet is. FollowC is the partner plane.
enum class BulletSide { Player, Enemy, FollowT, FollowC, SupportPlane };

/// The steps that weapons and skills share.
namespace Combat {

/// What one hit takes.
struct Damage {
    int attack = 0;
    bool isCritical = false;  // it was drawn above its base
};

/// Draws a hit around `base`, within the spread of the tank or the plane in use.
Damage RollForTank(int base);
Damage RollForPlane(int base);

/// The stored levels of the tank in use and of the plane in play.
int TankLevel();
int PlaneLevel();

/// The layer of those whom a side shoots at.
int TargetLayer(BulletSide side);

/// The actor whose collider this is, if it is on the enemies' layer.
Ref<Biont> EnemyOf(const Collider& collider);

/// An actor that has not been placed yet is aimed at through the world's origin.
bool HasAimPoint(Biont& actor);

/// What the plane is shooting at, if there is a plane and that has an aim point.
Ref<Biont> PlanesTarget();

/// A hit with no push and no lasting effect.
void Hit(Biont& victim, Damage damage, HurtType hurtType);

/// Whether it is a corpse that the tank's fire may keep in the air.
bool IsFloatingCorpse(const Biont& biont);
void KeepAfloat(Biont& corpse);

/// The ground enemies, then the flying ones.
List<Ref<Biont>> AllEnemies();

bool IsInViewZ(const Object& object);

/// The point of the ground straight below, if there is one within reach.
std::optional<Vec3> GroundBelow(Vec3 point, float reach);

/// Shows a copy of a template from the level's pool. No template gives nothing.
Ref<Object> Spawn(const Ref<Object>& optionalTemplate, Vec3 position, Quat rotation = kNoRotation);

/// An empty clip is silent.
void PlaySound(const AudioClip& clip);

void FlyForward(Object& shot, float distance);

/// Runs down a timer that is above 0, and answers whether that made it run out.
bool CountDown(float& secondsLeft);

}  // namespace Combat
