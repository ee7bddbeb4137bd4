/*
 * Runs the robot's fight on top of the cycling boss: it frames the camera, lights the lamps for
 * the chosen attack, takes the missile off the robot's back and returns it. Each update also notes
 * the partner's loss and, in the first chapter, may open the trial or lesson panel. Defeat leads
 * through an optional movie to SetBossDead, and a second later to setDead. The lamps, the missile
 * and the choice of attack all hang on curAttackI.
 */
#include "enemies/bosses/wrecker/Boss0_1.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/platform/Settings.h"
#include "engine/reflect/Register.h"
#include "flow/teach/PanelTeach.h"
#include "flow/video/PanelKillVideo.h"
#include "framework/base/WDebug.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/ui/UiMgr.h"
#include "hud/GamePanel.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "services/ads/VideoPlayerManager.h"
#include "shop/roles/PanelTryUseRole.h"
#include "state/Data.h"
#include "state/storage/SaveDataManager.h"
#include "world/camera/CameraMgr.h"

RECORD(Boss0_1::AttackSign, FIELDS(LightSign));
REGISTER(Boss0_1, CyclingBoss,
         FIELDS(attackSigns, MyBodyTF, BigDaoDanTF, TuqoAnimator, CameraSetDeepth, CameraSetHeigh, loopAttackInterval,
                BigDaoDanTip, TuqoFaile),
         STATE(isFollowCAlreadDead, isFirstBoss, IsUseRobotTank, IsTeachSkill));

namespace {

constexpr int kAttackCount = 4;
// Attacks 0 and 1 come before this index and 2 and 3 from it on, so adding it to a plane attack
// gives its ground counterpart.
constexpr int kFirstGroundAttack = 2;
constexpr int kMissileAttack = 3;

constexpr float kCameraSetBack = 13;
constexpr float kCameraMoveSeconds = 0.5f;
constexpr float kFumingSeconds = 1;

// Shares of its hit points at which the first chapter interrupts the fight.
constexpr float kTrialShare = 0.85f;
constexpr float kSkillLessonShare = 0.2f;

constexpr const char* kKillVideoSeenKey = "SHOWKILLVIDEO";

void SetLampsShown(const Boss0_1::AttackSign& sign, bool areShown) {
    for (const Ref<Object>& lamp : sign.LightSign) {
        lamp->SetActive(areShown);
    }
}

bool IsDrivingTheMecha() {
    return Data::self->curPlayerI == Data::XunKaiSaiCheID && Player::self->curDragonGodState == LongShenState::机甲;
}

}  // namespace

void Boss0_1::OnLoaded(const Json& source) {
    CyclingBoss::OnLoaded(source);
    // Both lists are indexed by the same curAttackI, which the shift in GetAttackI can raise to 3,
    // so neither may be shorter than four.
    if (attacks.Count() != kAttackCount || attackSigns.Count() != kAttackCount) {
        source.Fail("needs exactly 4 attacks and 4 attackSigns");
    }
    if (!MyBodyTF || !BigDaoDanTF || !TuqoAnimator) {
        source.Fail("needs MyBodyTF, BigDaoDanTF and TuqoAnimator");
    }
}

void Boss0_1::SubOnEnable() {
    // Read once for each life, before OnDefeated needs it. The key is saved once the movie has
    // been shown, and later lives then skip it.
    isFirstBoss = !SaveDataManager::ReadData<bool>(kKillVideoSeenKey);
    IsUseRobotTank = false;
    IsTeachSkill = false;
    curAttackTimes = 0;
    curAttackI = 0;

    // The last life may have ended with lamps lit, or with the missile away.
    MyBodyTF->Show();
    BigDaoDanTF->Show();
    for (const AttackSign& sign : attackSigns) {
        SetLampsShown(sign, false);
    }

    FrameTheFight();
    TakeTheStage();
}

void Boss0_1::FrameTheFight() const {
    // The camera's present offset from the tank is kept and moved back by 13. A camera at z 20
    // with the tank at z 25 has a lead of -5, so -18 is passed.
    const float lead = CameraMgr::self->Owner().Position().z - Player::self->Owner().Position().z;
    CameraMgr::self->SetCameraMove(false, CameraSetDeepth, CameraSetHeigh, lead - kCameraSetBack, kCameraMoveSeconds);
}

void Boss0_1::EndEntrance() {
    CyclingBoss::EndEntrance();
    TuqoAnimator->Play("Start");
}

void Boss0_1::SubUpdate() {
    // The loss is latched here, so it still holds if the partner's object later goes away or is no
    // longer dead.
    if (FollowC::self && FollowC::self->isDead) {
        isFollowCAlreadDead = true;
    }
    SetTeach();
}

void Boss0_1::SetTeach() {
    const Data& data = *Data::self;
    if (data.selectChapterI != 0 || data.endlessMode || data.isDirectStart) {
        return;
    }
    // The casts keep the fraction: 800 of 1000 hit points give 0.8, where whole numbers would give
    // 0.
    const float share = static_cast<float>(curHp) / static_cast<float>(maxHp);
    // A player already in the mecha gets no offer, but the flag stays down, so the offer can still
    // come if he leaves it during the fight.
    if (share <= kTrialShare && !IsUseRobotTank && !IsDrivingTheMecha()) {
        WDebug::WLog("弹出合体机甲试用");
        PanelTryUseRole::OpenPanel(RoleType::T_Tank, Data::XunKaiSaiCheID, false, false, nullptr);
        IsUseRobotTank = true;
    }
    // Tested apart from the trial: one blow from 0.9 down to 0.15 can open both panels in the same
    // update.
    if (share <= kSkillLessonShare && !IsTeachSkill) {
        PanelTeach::OpenPanel(TeachEnum::Teach_Tank1_Skill, GamePanel::self->playerSkillBtn[0], data.selectChapterI);
        IsTeachSkill = true;
    }
}

void Boss0_1::GetAttackI() {
    CyclingBoss::GetAttackI();
    // With the partner gone, 0 becomes 2 and 1 becomes 3, while 2 and 3 stay. This must come
    // before the lamps are lit, as they go by the final index.
    if (isFollowCAlreadDead && curAttackI < kFirstGroundAttack) {
        curAttackI += kFirstGroundAttack;
    }
    SetAttackSign(true);
    if (curAttackI == kMissileAttack) {
        SoundEffectMgr::self->SetPlayEffectAC(BigDaoDanTip);
    }
}

void Boss0_1::SetAttackSign(bool isActive) {
    SetLampsShown(attackSigns[curAttackI], isActive);
}

void Boss0_1::OnAttackStarted() {
    // Puts out the lamps at the current index, so curAttackI must still be the one that GetAttackI
    // lit.
    SetAttackSign(false);
    if (curAttackI == kMissileAttack) {
        BigDaoDanTF->Hide();
    }
    // Once the partner is gone, GetAttackI no longer yields 0, and attack 2 takes its place as the
    // one the rider cheers.
    const bool opensCycle = curAttackI == 0 || (curAttackI == kFirstGroundAttack && isFollowCAlreadDead);
    if (opensCycle) {
        TuqoAnimator->Play("Happy");
    }
}

void Boss0_1::OnAttackLeft() {
    BigDaoDanTF->Show();
}

void Boss0_1::OnDefeated() {
    // A level that was started on its own may have no HUD to pause.
    if (isFirstBoss && GamePanel::self) {
        PlayKillVideo();
    } else {
        SetBossDead();
    }
}

void Boss0_1::PlayKillVideo() {
    const auto afterVideo = Guarded([this] { SetBossDead(); });
    if (Settings::fullScreenMovies) {
        VideoPlayerManager::self->PlayVideoByAndroid("killVideo", [afterVideo] {
            afterVideo();
            SaveDataManager::SaveData(kKillVideoSeenKey, true);
        });
        return;
    }
    // Here the game is paused before the panel opens, and the death waits in videoSuccessCall. The
    // key is saved as soon as the panel's callback runs, whereas the branch above saves it after
    // the movie.
    GamePanel::self->PauseGame();
    UiMgr::self->OpenPanel("PanelKillVideo", [afterVideo] {
        PanelKillVideo::videoSuccessCall = afterVideo;
        SaveDataManager::SaveData(kKillVideoSeenKey, true);
    });
}

void Boss0_1::SetBossDead() {
    TuqoAnimator->Play("Angry");
    Tool::SetCoroutine(
        *this, [this] { setDead(); }, kFumingSeconds);
}

void Boss0_1::setDead() {
    // Tested here as well as in the base, or a second call would play another defeat clip.
    if (isDead) {
        return;
    }
    CyclingBoss::setDead();
    if (TuqoFaile.Count() > 0) {
        SoundEffectMgr::self->SetPlayEffectAC(Random::Pick(TuqoFaile));
    }
}
