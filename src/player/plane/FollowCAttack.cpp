// How the plane chooses a target, takes up a firing position, and uses its missile and its skill.

#include "flow/chapters/ChapterMgr.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "player/weapons/Combat.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "world/camera/CameraMgr.h"

namespace {

// The planes whose skills do not start on the tank.
constexpr int kPlaneWithEdgeSkill = 2;
constexpr int kPlaneWithMidViewSkill = 4;
constexpr float kEdgeSkillInset = 10;

// The sole test asked of a cage, which needs neither to be awake nor to have an aim point.
bool IsOpenToAttack(Biont& biont) {
    return !biont.BeInvincible;
}

bool IsAwakeAndOpen(Biont& biont) {
    return biont.isAwake && IsOpenToAttack(biont);
}

// Walkers must have an aim point as well; flyers are accepted without one.
bool IsGroundTarget(Biont& biont) {
    return IsAwakeAndOpen(biont) && Combat::HasAimPoint(biont);
}

/// Of the live candidates in view that pass the test, the nearest to `z` within `reach`; the first of equals.
Ref<Biont> Nearest(const List<Ref<Biont>>& candidates, bool (*passes)(Biont&), float z, float reach) {
    Ref<Biont> nearest;
    for (const Ref<Biont>& candidate : candidates) {
        // The order matters: `passes` takes a reference, so null entries have to be skipped before
        // it is called.
        if (!candidate || candidate->isDead || !candidate->GetBeInCamera() || !passes(*candidate)) {
            continue;
        }
        // Only the distance along z counts, so a flyer high above is as near as a walker below it.
        const float distance = std::abs(candidate->Owner().Position().z - z);
        // `reach` shrinks to the best distance so far. With a reach of 12 and candidates at 8, 5
        // and 5, the second is kept, since the third fails 5 < 5. One exactly at the reach is
        // refused too.
        if (distance < reach) {
            reach = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

bool IsAnyAlive(const List<Ref<Biont>>& bionts) {
    return std::ranges::any_of(bionts, [](const Ref<Biont>& biont) { return biont && !biont->isDead; });
}

bool IsTheGoalToSmashCages() {
    // The index is checked before use, so a selection outside the chapter list just means no.
    const int chapterI = Data::self->selectChapterI;
    return ChapterMgr::self && ChapterMgr::self->chaptersCtrl.HasIndex(chapterI) &&
           ChapterMgr::self->chaptersCtrl[chapterI].chapterType == ChapterTargetType::SmashCage;
}

}  // namespace

void FollowC::FindAttackTarget() {
    if (bePlayerInSkill || HasLiveTarget()) {
        return;
    }
    const Data& data = *Data::self;
    const float z = Owner().Position().z;
    // This assignment also clears a dead target when nothing is found. Each later list is searched
    // only if those before it gave nothing, so a distant flyer wins over a close walker.
    existShootBiont = Nearest(data.curSkyEnemyBionts, IsAwakeAndOpen, z, FoundMonsterDis);
    if (!existShootBiont) {
        existShootBiont = Nearest(data.curGroundEnemyBionts, IsGroundTarget, z, FoundMonsterDis);
    }
    if (!existShootBiont) {
        existShootBiont = Nearest(data.curDestroyObj, Combat::HasAimPoint, z, FoundMonsterDis);
    }
    if (!existShootBiont && IsTheGoalToSmashCages()) {
        existShootBiont = Nearest(data.curCages, IsOpenToAttack, z, FoundMonsterDis);
    }
}

void FollowC::ResetExistEnemy(const Biont& enemy) {
    if (existShootBiont == &enemy) {
        existShootBiont = nullptr;
    }
}

bool FollowC::CheckAttackEnemy() const {
    // Needs a target, which it doesn't check; EnterAttackState calls it after HasLiveTarget. A
    // target exactly at CanAttackDis is in range.
    return HorizontalDistanceTo(existShootBiont->Owner().Position()) > CanAttackDis;
}

float FollowC::FiringDistance() const {
    const float height = Owner().Position().y - existShootBiont->Owner().Position().y;
    // The mean of range and height lies between the two while the height is the smaller. With a
    // range of 10 and a height of 4 it gives 7: inside the range, and about 30 degrees down, under
    // kSteepestShot.
    return (CanAttackDis + height) * 0.5f;
}

Vec3 FollowC::GetAttackCentre() const {
    const Vec3 own = Owner().Position();
    const Vec3 target = existShootBiont->Owner().Position();
    const float distance = FiringDistance();
    if (Data::self->isPlayerTrunX) {
        return WithX(own, target.x + (own.x < target.x ? distance : -distance));
    }
    // A plane at z 20 with a target at 12 and a firing distance of 7 gets 19; its height and x
    // stay as they are.
    return WithZ(own, target.z + (own.z > target.z ? distance : -distance));
}

bool FollowC::EnterAttackState() {
    if (!HasLiveTarget()) {
        return false;
    }
    const Vec3 target = existShootBiont->Owner().Position();
    // With x removed, the angle is measured in the upright plane of height and z. A target 3 ahead
    // and 4 below is about 53 degrees off, too steep to fire at.
    const Vec3 toTarget = WithX(target - Owner().Position(), 0);
    if (CheckAttackEnemy()) {
        TurnThenEnter(target, StateEnum::MoveToAttack);
    } else if (Angle(toTarget, IsToLeft() ? -kForward : kForward) > kSteepestShot) {
        const bool hasRoomOnThisSide = Tool::CheckIsOutOfCamera(GetAttackCentre(), 0);
        TurnThenEnter(target, hasRoomOnThisSide ? StateEnum::AwayEnemy : StateEnum::MoveToAnotherSide);
    } else if (curStateType != StateEnum::AttackStay) {
        SetState(StateEnum::AttackStay);
    }
    return true;
}

void FollowC::BeginAttack() {
    // Counted before the target is checked, so an attack that has lost its target still brings the
    // missile nearer.
    attackTimes++;
    if (!existShootBiont) {
        return;
    }
    shootTargetPos = existShootBiont->GetShootTarPos();
    if (!Data::self->curSkyEnemyBionts.Contains(existShootBiont)) {
        const float halfwayDown = (shootTargetPos.y + Owner().Position().y) * 0.5f;
        // Dips the nose only part of the way: from height 6 with an aim point at 2, it looks at
        // height 4. Flying targets leave the rotation alone.
        Owner().LookAt(WithY(shootTargetPos, halfwayDown));
    }
}

void FollowC::EndAttack() {
    attackTm = Tool::time + perShootTime;
    // Levels the nose again after the tilt that BeginAttack may have given it.
    Owner().SetRotation(LookRotation(ReturnRotate()));

    const Data& data = *Data::self;
    const bool areEnemiesLeft = IsAnyAlive(data.curGroundEnemyBionts) || IsAnyAlive(data.curSkyEnemyBionts);
    // A live cage would otherwise be kept by FindAttackTarget, which never replaces a live target,
    // while enemies are still about.
    if (areEnemiesLeft && data.curCages.Contains(existShootBiont)) {
        existShootBiont = nullptr;
    }
}

void FollowC::MissileSkill() {
    // The count is reset only on launch, so a missile that falls due without a live target waits
    // for the next call that has one.
    if (attackTimes >= ShootNumToMissile && HasLiveTarget()) {
        attackTimes = 0;
        followCskill->Show();
    }
}

void FollowC::DoControlSkill() {
    SoundEffectMgr::self->SetPlaySpeakAC(skillTalkAudio);
    SoundEffectMgr::self->SetPlayEffectAC(skillAudioClip);
    Data::self->IsPlayerInSkill = true;
    SetState(StateEnum::Stand);
    isStandBy = true;
    After(ContrlSkillCanMoveTime, [this] { isStandBy = false; });

    // This wait is not the plane's own, since a trial or a merge may destroy the plane meanwhile.
    Data::self->After(ContrlSkillCanMoveTime, [] { Data::self->IsPlayerInSkill = false; });
    // Without a tank there is no place for the effect, but the sounds and both waits have already
    // begun.
    if (player) {
        Data::self->objectPool->SetSpawn(skillEffect, SkillPosition(), Euler(0, player->isLookRight ? 0 : 180, 0));
    }
}

Vec3 FollowC::SkillPosition() const {
    const auto [upperLeft, upperRight, lowerLeft, lowerRight] = CameraMgr::self->getCornersPos();
    // Opposite corners average to the middle of the view.
    const Vec3 middle = (upperLeft + lowerRight) * 0.5f;
    const Vec3 tank = player->Owner().Position();
    switch (id) {
        case kPlaneWithEdgeSkill:
            // The effect starts behind the tank's gaze, moved inward from the edge. For a view
            // from z 30 to 60, that is 40 when the tank looks right and 50 when it looks left.
            return {upperLeft.x, middle.y,
                    player->isLookRight ? upperLeft.z + kEdgeSkillInset : upperRight.z - kEdgeSkillInset};
        case kPlaneWithMidViewSkill:
            return WithZ(tank, middle.z);
        default:
            return tank;
    }
}

int FollowC::GetDamage() {
    // The level is read from the save at each call, not from the field `level`.
    return Data::self->FollowCPropertys[id].DamageAt(GameDataSave::GetLevel(RoleType::T_Plane, id));
}

int FollowC::GetColliderDamage() const {
    return Data::self->FollowCPropertys[id].ColliderDamageAt(GameDataSave::GetLevel(RoleType::T_Plane, id));
}
