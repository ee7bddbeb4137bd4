/*
 * Holds the shared steps of boss fights, which keep no state of their own but act on the player,
 * camera, panel and Data singletons. What TakeControl and HoldPartnerAndButtons take away stays
 * away until the matching release is called. The walk-in functions work out a stop on the z axis
 * and turn the distance to it into a moment on the game's clock.
 */
#include "enemies/bosses/frame/BossFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "flow/chapters/ChapterMgr.h"
#include "framework/base/WDebug.h"
#include "hud/GamePanel.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"

namespace {

constexpr int kMostFullLayers = 97;

/// Between the tank's front and the back of a boss that drives up to it.
constexpr float kRoomBeforeBoss = 2;

/// The least time that the tank takes to roll out of a boss's way, so that it does not jump.
constexpr float kLeastRollSeconds = 0.5f;

void SetPartnerAndButtonsHeld(bool areHeld) {
    // There may be no partner; the buttons are switched all the same.
    if (FollowC::self) {
        FollowC::self->isStandBy = areHeld;
    }
    Data::self->beBtnDisable = areHeld;
}

}  // namespace

int BossFrame::LayerSize(BossType bossType, int fallback) {
    for (const BossHPConf& entry : ChapterMgr::self->chaptersCtrl[Data::self->selectChapterI].BossHpConfigues) {
        if (entry.bossType == bossType) {
            return entry.BossHpOfOne;
        }
    }
    return fallback;
}

void BossFrame::CheckLayerCount(int hp, int layerSize) {
    // The first test also keeps a layer size of 0 out of the division, which drops the remainder:
    // with layers of 100, 9799 hit points give 97 and pass, 9800 give 98 and are logged.
    if (layerSize <= 0 || hp / layerSize > kMostFullLayers) {
        Log::Info("BossHpConfigues设置的太小了");
    }
}

void BossFrame::ShowBar(const Biont& boss, int layerSize, ChapterBossEnum bossEnum) {
    if (!Data::self->isDirectStart) {
        GamePanel::self->showBossHp(boss.curHp, layerSize, boss.maxHp, bossEnum);
    }
}

void BossFrame::TakeControl(std::string_view reason) {
    WDebug::WLog(reason);
    Player::self->IsDisControl = true;
}

void BossFrame::HoldPartnerAndButtons() {
    SetPartnerAndButtonsHeld(true);
}

void BossFrame::ReleasePartnerAndButtons() {
    SetPartnerAndButtonsHeld(false);
}

void BossFrame::ReleasePlayer() {
    Player::self->IsDisControl = false;
    SetPartnerAndButtonsHeld(false);
}

namespace {

float WalkInGoal(float viewsAhead) {
    return Player::self->Owner().Position().z + viewsAhead * CameraMgr::self->TheCameraZArea;
}

// The speed must be above 0. The goal is fixed when this is called and does not follow the tank
// later: a boss at z 32 with a goal of 20 and a speed of 4 gets 3 seconds.
float EndOfWalk(Vec3 bossPosition, float speed, float goal) {
    return Tool::time + std::abs(bossPosition.z - goal) / speed;
}

}  // namespace

float BossFrame::WalkInEndTime(Vec3 bossPosition, float speed, float viewsAhead) {
    return EndOfWalk(bossPosition, speed, WalkInGoal(viewsAhead));
}

float BossFrame::WalkInEndTimeInView(Vec3 bossPosition, float speed, float viewsAhead, float halfLength) {
    return EndOfWalk(bossPosition, speed, WalkInStopInView(viewsAhead, halfLength));
}

float BossFrame::WalkInStopInView(float viewsAhead, float halfLength) {
    return std::min(WalkInGoal(viewsAhead), CameraMgr::self->ViewEndZ() - halfLength);
}

void BossFrame::MakeRoomBefore(float bossZ, float halfLength, float seconds) {
    Player& tank = *Player::self;
    // With bossZ 30, halfLength 5 and a tank width of 3, room is 20: a tank at 24 rolls back to
    // 20, one at 18 stays.
    const float room = bossZ - halfLength - tank.myTFWidth - kRoomBeforeBoss;
    if (tank.Owner().Position().z > room) {
        tank.RollTo(room, std::max(seconds, kLeastRollSeconds));
    }
}

void BossFrame::CloseArena(Vec3 bossPosition, float doorDistance) {
    // A boss at z 50 with a doorDistance of 15 and a view width of 20 gives an arena from 45 to
    // 65.
    const Vec3 end = bossPosition + kForward * doorDistance;
    CameraMgr::self->SetDoor(false, end - kForward * CameraMgr::self->TheCameraZArea, end);
}
