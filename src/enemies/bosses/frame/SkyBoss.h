#pragma once

#include "enemies/fly/ObjectBase.h"

class NormalSkill;

/// The rules that the two bosses of the sky, the junk king's second phase and the virus lord, share.
namespace SkyBoss {

/// Puts `boss` into the state that a point of its path asks for, with the point's variant. Once the player has used
/// the fly skill in its lesson, a wind-up becomes a laugh.
void TakePathPoint(ObjectBase& boss, ObjectBase::StateEnum state, int index);

/// Where a fly bullet's hit on `boss` shows: in front of it, at the height of the hit but no higher or lower than its
/// body, on its near side.
Vec3 HitEffectPosition(const Biont& boss, Vec3 hitPoint);

/// The first step of a sky boss's coming: the buttons go off, the plane is held (and brought back, if tank 5's merge or
/// a trial took it away), the boss's path waits, the warning shows unless the level was started directly, and the
/// boss joins the sky's foes. `FlyIn` is the second step, once the boss has waited.
void HoldForComing(ObjectBase& boss);

/// The sky boss's music starts and the boss flies into view.
void FlyIn(ObjectBase& boss);

/// Whether a hit may make `boss` flinch in `state`: never during its own acts, nor while it flies in, since a drone
/// that rams it then would make it miss its arrival, and the plane would never get its controls back.
bool CanFlinchIn(ObjectBase::StateEnum state);

/// Once `boss` is in view its fight begins: the buttons come back, it can be hit, it takes to its sky moves, the
/// partner fights and the boss speaks its entrance line. Returns whether that happened this frame.
bool BeginFightInView(ObjectBase& boss);

/// A hit makes `boss` flinch and cry out, unless it flinched less than `flinchPause` seconds ago (`sinceFlinch` counts
/// down to that) or is busy in a state where it must not.
void FlinchOnHit(ObjectBase& boss, float& sinceFlinch, float flinchPause);

/// The first step of a sky boss's death: it counts as dead, the buttons go off and the partner stops shooting and
/// hovers.
void StopFight(ObjectBase& boss);

/// Whether `boss` is in its attack and its animator already plays that attack's variant.
bool IsPlayingAttack(const ObjectBase& boss);

/// For a boss put away in the middle of an attack, with a level that is left or lost: it would bring the attack into
/// its next fight, whose shots would come out beside its next attack, and its animator would keep the attack's pace.
void PutAttacksAway(const List<Ref<NormalSkill>>& attacks, Animator* animator);

}  // namespace SkyBoss
