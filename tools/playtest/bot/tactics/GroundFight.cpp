/*
 * Fights on the ground by choosing a target each turn, adapting the range to it, and driving until
 * the tank faces it from within that range. AdaptRange must run before WayToFight, which reads the
 * range it sets. The range, the seconds in vain and the last target with its health carry over
 * from turn to turn.
 */
#include "engine/core/Time.h"
#include "flow/chapters/ChapterMgr.h"
#include "player/tank/Player.h"
#include "player/weapons/PlayerFire.h"
#include "playtest/bot/Tactic.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"

namespace {

using Way = Hands::Way;

/// Drives along the road, and shoots whatever is nearest from as far away as that does any harm.
class GroundFight : public Tactic {
public:
    Turn Act(Hands& hands) override;

private:
    static constexpr float kLongestRange = 34;
    static constexpr float kFlameRange = 10;
    static constexpr float kShortestRange = 4;
    static constexpr float kPatience = 1.5f;  // seconds of shooting in vain before it closes in
    static constexpr float kClosingSpeed = 12;

    static Ref<Biont> NearestTarget(float tankZ);
    void AdaptRange(Ref<Biont> target);
    Way WayToFight(const Player& tank, const Biont& target) const;

    float range = kLongestRange;
    float secondsInVain = 0;
    Ref<Biont> lastTarget;
    int lastTargetHp = 0;
};

bool CanTurnRound() {
    return Data::self->isAttackMode && ChapterMgr::self->CurEnemyCreatType == EnemyCreatType::Lock;
}

Tactic::Turn GroundFight::Act(Hands& hands) {
    const Data& data = *Data::self;
    if (!Player::self || !CameraMgr::self || Player::self->isDead || data.isGameWin || data.beFlyModel) {
        return Turn::Pass;
    }
    const Ref<Biont> target = NearestTarget(Player::self->Owner().Position().z);
    AdaptRange(target);
    if (target) {
        hands.Shoot();
        hands.Drive(WayToFight(*Player::self, *target));
    } else if (!CanTurnRound()) {
        // Where the tank can turn round, it gets no order to drive while there is no target,
        // though the turn is still kept.
        hands.Drive(Way::Right);
    }
    return Turn::Keep;
}

Ref<Biont> GroundFight::NearestTarget(float tankZ) {
    const Data& data = *Data::self;
    Ref<Biont> nearest;
    float nearestDistance = kInfinity;
    for (const auto* actors : {&data.curGroundEnemyBionts, &data.curSkyEnemyBionts, &data.curCages}) {
        for (const Ref<Biont>& actor : *actors) {
            if (!actor || actor->isDead || !actor->Owner().IsShown()) {
                continue;
            }
            const float z = actor->Owner().Position().z;
            // A target behind the tank counts only if the tank can turn round or the target is a
            // boss.
            const bool canBeFaced = z >= tankZ || CanTurnRound() || actor->isBoss;
            if (canBeFaced && std::abs(z - tankZ) < nearestDistance && CameraMgr::self->IsInCameraViewZ(z, 0)) {
                nearest = actor;
                nearestDistance = std::abs(z - tankZ);
            }
        }
    }
    return nearest;
}

void GroundFight::AdaptRange(Ref<Biont> target) {
    // A new target, a loss of health or an invincible target sets the timer back to zero.
    const bool isInVain = target && target == lastTarget && target->curHp >= lastTargetHp && !target->BeInvincible;
    secondsInVain = isInVain ? secondsInVain + Time::Delta() : 0;
    if (secondsInVain > kPatience) {
        // From 34 down to the floor of 4, at 12 units a second, takes 2.5 s. A hit stops the
        // closing in but keeps the range reached, and the next target inherits it unless a turn
        // without a target comes between.
        range = std::max(range - kClosingSpeed * Time::Delta(), kShortestRange);
    } else if (!target) {
        range = kLongestRange;
    }
    lastTarget = target;
    lastTargetHp = target ? target->curHp : 0;
}

Way GroundFight::WayToFight(const Player& tank, const Biont& target) const {
    const float ahead = target.Owner().Position().z - tank.Owner().Position().z;
    const bool isFacing = (ahead >= 0) == tank.isLookRight;
    // The plane's hits would hide that a flame falls short.
    const float reach = tank.NormalAttackTF->Has<PlayerFire>() ? range : std::min(range, kFlameRange);
    // Both widths come off the distance: a target 30 ahead with widths 2 and 3 is 25 away, which
    // is within a range of 34 but not within the flame's 10. A target in range on the wrong side
    // still gets a drive towards it, which turns the tank.
    if (isFacing && std::abs(ahead) - target.myTFWidth - tank.myTFWidth <= reach) {
        return Way::Nowhere;
    }
    return ahead >= 0 ? Way::Right : Way::Left;
}

const Tactic::Entry<GroundFight> kEntry(Tactic::Rank::Ground, "ground fight");

}  // namespace
