// What the tank shoots at, and what stands in its way.

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiProbe.h"
#include "flow/chapters/ChapterMgr.h"
#include "hud/GamePanel.h"
#include "player/tank/Aiming.h"
#include "player/tank/Player.h"
#include "player/tank/SetGunTFRotate.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"

namespace {

/// Between the tank's front and the view's edge, where a locked fight stops it.
constexpr float kRoomAtViewsEdge = 2;
/// As far again before a button of the HUD there, as a model may reach beyond its body.
constexpr float kRoomBeforeAButton = 2;
/// A button of the HUD that reaches into this share of the screen's width, at its right, stands at the edge.
constexpr float kRightEdgeBand = 0.1f;

/// Keeps the nearest of the actors that it is shown; of equals, the first.
struct Nearest {
    Ref<Biont> biont;
    float distance = kInfinity;

    template <class Accept, class Measure>
    Nearest& Among(const List<Ref<Biont>>& candidates, const Accept& accept, const Measure& measure) {
        for (const Ref<Biont>& candidate : candidates) {
            if (candidate && measure(*candidate) < distance && accept(*candidate)) {
                biont = candidate;
                distance = measure(*candidate);
            }
        }
        return *this;
    }
};

bool IsGoalToSmashCages() {
    const List<ChapterContrl>& chapters = ChapterMgr::self->chaptersCtrl;
    const int chapter = Data::self->selectChapterI;
    return chapters.HasIndex(chapter) && chapters[chapter].chapterType == ChapterTargetType::SmashCage;
}

}  // namespace

float Player::AheadOnTheRoad(Vec3 point) const {
    const Vec3 offset = point - bodyCenterV3;
    return Data::self->isPlayerTrunX ? -offset.x : offset.z;
}

bool Player::CheckMonsterIsFront(const Biont& biont) const {
    const float ahead = AheadOnTheRoad(biont.Owner().Position());
    return isLookRight ? ahead >= 0 : ahead <= 0;
}

bool Player::IsOnlyBehindToShoot() const {
    bool isAnyBehind = false;
    for (const List<Ref<Biont>>* bionts : {&Data::self->curGroundEnemyBionts, &Data::self->curSkyEnemyBionts}) {
        for (const Ref<Biont>& biont : *bionts) {
            if (!biont || biont->isDead || !biont->GetBeInCamera() ||
                (biont->BeInvincible && !biont->IsAimedAtWhileInvincible())) {
                continue;
            }
            if (AheadOnTheRoad(biont->Owner().Position()) >= 0) {
                return false;
            }
            isAnyBehind = true;
        }
    }
    return isAnyBehind;
}

void Player::checkAttackSkyEnemy() {
    const Data& data = *Data::self;
    const Vec3 here = Owner().Position();
    const auto distance = [&](const Biont& biont) { return Distance(biont.Owner().Position(), here); };
    const auto distanceZ = [&](const Biont& biont) { return std::abs(biont.Owner().Position().z - here.z); };

    const auto isInFront = [&](const Biont& biont) { return CheckMonsterIsFront(biont); };
    const auto isInView = [](const Biont& biont) { return biont.GetBeInCamera(); };
    const auto canBeShot = [&](const Biont& biont) {
        return isInFront(biont) && isInView(biont) && (!biont.BeInvincible || biont.IsAimedAtWhileInvincible());
    };
    const auto canBeSmashed = [&](const Biont& cage) { return !cage.isDead && isInFront(cage) && isInView(cage); };

    minDistanceSkyBiont = Nearest().Among(data.curSkyEnemyBionts, isInFront, distance).biont;
    autoAttackBiont = Nearest()
                          .Among(data.curGroundEnemyBionts, isInFront, distance)
                          .Among(data.curSkyEnemyBionts, isInFront, distance)
                          .Among(data.curCages, isInFront, distance)
                          .biont;

    Nearest target;
    target.Among(data.curGroundEnemyBionts, canBeShot, distance).Among(data.curSkyEnemyBionts, canBeShot, distance);
    if (!target.biont) {
        target.Among(data.curDestroyObj, isInView, distanceZ);
    }
    if (!target.biont && IsGoalToSmashCages()) {
        target.Among(data.curCages, canBeSmashed, distanceZ);
    }
    AutoAttackEnemy = target.biont;
}

bool Player::IsClose(const Biont& biont) const {
    return biont.bodyCenterV3.z - bodyCenterV3.z <= myTFWidth + biont.myTFWidth;
}

bool Player::CheckFrontEnemy() const {
    if (!autoAttackBiont) {
        return false;
    }
    const Biont& nearest = *autoAttackBiont;
    if (nearest.isDead ? !nearest.isNeedLevitate : !nearest.IsInTheWay()) {
        return false;
    }
    if (minDistanceSkyBiont) {
        return IsClose(nearest) || IsClose(*minDistanceSkyBiont);
    }
    if (Data::self->isPlayerTrunX && !nearest.isDead) {
        return bodyCenterV3.x - nearest.bodyCenterV3.x <= myTFWidth + nearest.myTFWidth;
    }
    return IsClose(nearest);
}

bool Player::CheckCanMove() const {
    if (!isMoveRight) {
        return !IsAtStartDoor();
    }
    // The fences of a locked fight stop the tank, and it drives through the monsters there. A boss takes the fences
    // away as it comes, and then the view's edge holds the tank, which would else leave the picture, short of the
    // buttons along that edge, which would hide it: the camera stops short of its door, and the model reaches a
    // little beyond its body. Driving on into a boss that stands near that edge would hide the tank in the boss and
    // under the buttons: the boss's front stops it first. On the open road so does the enemy that the tank aims at, and
    // a boss's front too while the gun aims at another, as at a flier over the fight.
    const float front = Owner().Position().z + myTFWidth;
    const bool isInLockedFight = IsInLockedFight();
    const bool isBlocked = IsAtBossFront() || (!isInLockedFight && CheckFrontEnemy());
    const bool isAtViewsEdge = isInLockedFight && front + kRoomAtViewsEdge >= FreeViewEndZ();
    return !isBlocked && !isAtViewsEdge && CameraMgr::self->CurDoorEPos.z > front;
}

float Player::FreeViewEndZ() const {
    CameraMgr& view = *CameraMgr::self;
    float end = view.ViewEndZ();
    if (!view.thisCamera || !GamePanel::bePanelActive()) {
        return end;
    }
    const Camera& camera = *view.thisCamera;
    const Vec3 foot = camera.WorldToScreenPoint(Owner().Position());
    const float head = camera.WorldToScreenPoint(Owner().Position() + kUp * MyTFHeigh).y;
    const float band = Screen::Size().x * (1 - kRightEdgeBand);
    for (const Ref<Button>& button : GamePanel::self->Owner().GetAllInChildren<Button>()) {
        const std::optional<Rect> pixels = UiProbe::ScreenRect(button->Owner());
        const bool isAtTheEdge = pixels && pixels->max.x > band && pixels->min.x > foot.x;
        if (isAtTheEdge && pixels->min.y < head && pixels->max.y > foot.y) {
            end = std::min(end, camera.ScreenToWorldPoint(Vec3(pixels->min.x, foot.y, foot.z)).z - kRoomBeforeAButton);
        }
    }
    return end;
}

// Judged along the road, which runs along x once it has turned a corner.
bool Player::IsAtBossFront() const {
    for (const Ref<Biont>& biont : Data::self->curGroundEnemyBionts) {
        const bool isStanding = biont->isBoss && !biont->isDead && biont->IsInTheWay();
        const float ahead = AheadOnTheRoad(biont->bodyCenterV3);
        if (isStanding && ahead > 0 && ahead <= myTFWidth + biont->myTFWidth) {
            return true;
        }
    }
    return false;
}

bool Player::IsAtStartDoor() const {
    return CameraMgr::self->CurDoorSPos.z >= Owner().Position().z - myTFWidth;
}

Vec3 Player::AimFrom(Vec3 point) const {
    const Ref<Biont> target = AutoAttackEnemy;
    if (!target || target->BeInvincible || target->isDead ||
        !CameraMgr::self->IsInCameraViewZ(target->Owner().Position().z, 0)) {
        return kForward;
    }
    const Vec3 offset = target->GetShootTarPos() - point;
    return {0, offset.y, std::abs(offset.z)};
}

void Player::getAttackI() {
    SetGunRotation(AimFrom(GunTF->Position()));
}

void Player::SetGunRotation(Vec3 direction) {
    if (!BeTransformRobot || !GunTFRotate) {
        Aiming::TurnToward(*GunTF, isReversalY ? WithY(direction, -direction.y) : direction);
        return;
    }
    const bool isAiming = GunTFRotate->UpdateRotate(isAttack);
    if (!Gun2TF) {
        return;
    }
    if (isAiming) {
        Gun2TF->SetRotation(GunTF->Rotation());
        Gun2TF->SetLocalEulerAngles(WithZ(Gun2TF->LocalEulerAngles(), 0));
    } else {
        Gun2TF->SetLocalRotation(initGun2Quate);
    }
}

void Player::SetAttackGunRotation() {
    if (BeTransformRobot && GunTFRotate) {
        SetGunRotation();
    }
}
