/*
 * Shows the mission's banners during a level and, after a win, picks the screen that comes next.
 * Endless mode, the boss level and ordinary chapters each take their own way out of
 * showGameWinAni. The first and last of these play a banner and open their screen from its
 * callback, while the boss level opens its reward at once. An ordinary chapter may put an offer
 * before the result screen.
 */
#include "hud/missions/TaskShow.h"

#include "engine/reflect/Register.h"
#include "flow/boot/InitSet.h"
#include "flow/chapters/ChapterMgr.h"
#include "framework/base/Tool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "hud/GamePanel.h"
#include "hud/missions/TaskStart.h"
#include "hud/missions/WaveBanners.h"
#include "hud/results/PanelGameSuccess.h"
#include "hud/settle/PanelEndLessGetTreasure.h"
#include "hud/settle/PanelReward.h"
#include "hud/widgets/GameWinAni.h"
#include "shop/gifts/PanelGiftRole1CJ.h"
#include "shop/gifts/ShowGiftBox.h"
#include "shop/rewards/PanelVip.h"
#include "shop/rewards/PanelVip_Diamond.h"
#include "state/Data.h"

REGISTER(TaskShow, Component,
         FIELDS(taskStart, taskTip, winAni, taskEndLessStart, taskEndLessWave, tipRewardRole, endLessWinAni,
                resuceBossImg),
         CALLS(SetEndLessWaveStart, ShowTipRewardRole));

namespace {

constexpr float kEndlessOpeningSeconds = 6.5f;
constexpr std::array kTankPackChapters{0, 2};
constexpr int kVipChapter = 4;

/// Each offer opens the result screen when it is closed.
void OpenScreenAfterChapter() {
    if (!GamePanel::bePanelActive() || Data::self->isGameOver) {
        return;
    }
    const int chapter = Data::self->selectChapterI;
    const bool areOffersOn = ShowGiftBox::beShowTryRoleBuy() || (InitSet::self && InitSet::self->popUpPayment);
    if (areOffersOn && std::ranges::count(kTankPackChapters, chapter) > 0 && !PanelGiftRole1CJ::CheckBuy()) {
        PanelGiftRole1CJ::OpenPanel(true, {}, {});
    } else if (areOffersOn && chapter == kVipChapter && !PanelVip::beBuyVip2) {
        PanelVip_Diamond::OpenPanel(true, {});
    } else {
        PanelGameSuccess::OpenPanel(false);
    }
}

}  // namespace

// Starts with every banner hidden, so none left over from an earlier showing appears again.
void TaskShow::OnEnable() {
    taskStart->Owner().Hide();
    taskTip->Owner().Hide();
    winAni->Owner().Hide();
    taskEndLessStart->Hide();
    taskEndLessWave->Owner().Hide();
    tipRewardRole->Owner().Hide();
    endLessWinAni->Owner().Hide();
}

void TaskShow::setStartTask() {
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_TargetApp);
    if (Data::self->endlessMode) {
        taskEndLessStart->Show();
    } else {
        taskStart->ShowTaskStart(ChapterMgr::self->SelectedChapter());
    }
}

void TaskShow::showAnimalWavesNear(int wavenums, int maxwave) {
    taskTip->showTaskTip(wavenums, maxwave);
}

void TaskShow::SetEndLessWaveStart(int num) {
    // The first wave waits 6.5 seconds; from wave 2 on the delay is 0. The number is captured by
    // value because this method returns before the banner shows.
    const float delay = num == 1 ? kEndlessOpeningSeconds : 0;
    Tool::SetCoroutine(
        *this, [this, num] { taskEndLessWave->SetShowEndLessWave(num); }, delay);
}

void TaskShow::ShowTipRewardRole() {
    tipRewardRole->SetShowTipRewardRole();
}

void TaskShow::showGameWinAni() {
    const Data& data = *Data::self;
    // Endless mode is tested first, so the selected chapter has no say in it.
    if (data.endlessMode) {
        PlayNextWaveJingle();
        endLessWinAni->showWinAni([] { PanelEndLessGetTreasure::OpenPanel(); });
    } else if (data.selectChapterI == data.BossLevel) {
        PlayNextWaveJingle();
        PanelReward::OpenPanel();
    } else {
        SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_Pass_Level[0]);
        winAni->showWinAni(OpenScreenAfterChapter);
    }
}

// Steps on before playing and wraps at the end: with three clips the first win plays clip 1, then
// 2, then 0. The list needs at least one clip.
void TaskShow::PlayNextWaveJingle() {
    SoundEffectMgr& sound = *SoundEffectMgr::self;
    if (++soundidnex >= sound.E_EndlessSuccess.Count()) {
        soundidnex = 0;
    }
    sound.SetPlayEffectAC(sound.E_EndlessSuccess[soundidnex]);
}
