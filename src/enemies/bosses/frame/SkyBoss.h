#pragma once

#include "enemies/fly/ObjectBase.h"

/// The rules that the two bosses of the sky, the junk king's second phase and the virus lord, share.
namespace SkyBoss {

/// Puts `boss` into the state that a point of its path asks for, with the point's variant. Once the player has used
/// the fly skill in its lesson, a wind-up becomes a laugh.
void TakePathPoint(ObjectBase& boss, ObjectBase::StateEnum state, int index);

/// Where a fly bullet's hit on `boss` shows: in front of it, at the height of the hit but no higher or lower than its
/// body, on its near side.
Vec3 HitEffectPosition(const Biont& boss, Vec3 hitPoint);

}  // namespace SkyBoss
