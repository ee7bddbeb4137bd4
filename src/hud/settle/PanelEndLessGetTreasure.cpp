/*
 * Runs the chest of an endless run from its appearance to its closing. Update moves
 * openTreasureIndex from waiting to opening, and when the opening animation ends it goes either to
 * a role or to the three reward slots. The slots are paid into the item store and the run's tally
 * before they are revealed, and a timer then closes the panel; a role is granted only through
 * GetRewardRole. OnOpened takes the buttons and the tank's controls away, and ExitPanel, where
 * both paths end, gives them back.
 */
#include "hud/settle/PanelEndLessGetTreasure.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/platform/Store.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/endless/EndLessModeMgr.h"
#include "framework/base/Tool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "hud/GamePanel.h"
#include "hud/missions/TaskShow.h"
#include "menus/garage/RoleOnShow.h"
#include "menus/garage/ShowPlanes.h"
#include "menus/garage/ShowTanks.h"
#include "player/tank/Player.h"
#include "shop/rewards/PanelVip.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/items/LItemManager.h"
#include "state/tables/Constant.h"

RECORD(EndLessRewardSuiPian, FIELDS(rewardSuiPianId, endLessWaveBase, endLessWaveAdd, MaxLV, GetSuiPianBase));
RECORD(EndLessRewardDiamond, FIELDS(waveTime, rewardNum, percent));
REGISTER(PanelEndLessGetTreasure, StackedPanel,
         FIELDS(GetTreasureTF, GetRewardTF, GetRoleTF, showTreasureAni, showTreasureTM, treasureOpen, delayTreasureOpen,
                getRewardAni, rewardAnis, rewardIMG, rewardNumTX, getRewardDelay, showRewardTM, showTanks, showPlane,
                RewardRoleIMG, RewardRoleSPRs, rewardSuiPians, rewardDiamonds),
         STATE(self, openTreasureIndex, showTM, paid), CALLS(BtnOpenTreasure, GetRewardRole),
         CALL_AS("OpenPanel", [] { PanelEndLessGetTreasure::OpenPanel(); }));

namespace {

constexpr int kWaiting = 0;
constexpr int kOpening = 1;
constexpr int kRewardsShown = 3;
constexpr int kRoleShown = 4;

// This has to stay a power of two, because RowCount uses kWaveLevels - 1 as a bit mask.
constexpr int kWaveLevels = 4;    // a fragment row pays one more every this many waves
constexpr int kVip1Percent = 5;   // more coins for each bought VIP
constexpr int kVip2Percent = 10;  //

int WaveNum() {
    return EndLessModeMgr::Instance ? EndLessModeMgr::Instance->waveNum : 0;
}

/// Fragments of a row at a wave, or nothing when the wave is not one of the row's.
std::optional<int> RowCount(const EndLessRewardSuiPian& row, int wave) {
    // With a base wave of 5, wave 9 gives d = 4 and level 2, and with GetSuiPianBase 3 the row
    // pays 2 + 3 - 1 = 4. Waves before the base match too: wave 1 gives d = -4 and level 0, which
    // pays 2. MaxLV caps the level, not the count.
    const int d = wave - row.endLessWaveBase;
    if ((d & (kWaveLevels - 1)) != 0) {
        return std::nullopt;
    }
    const int level = std::min(d / kWaveLevels + 1, row.MaxLV);
    return level + row.GetSuiPianBase - 1;
}

}  // namespace

void PanelEndLessGetTreasure::OpenPanel() {
    if (FindOrCreate()) {
        self->Owner().Show();
    }
}

void PanelEndLessGetTreasure::OnLoaded(const Json& source) {
    if (getRewardAni.Count() != kSlots || rewardAnis.Count() != kSlots || rewardIMG.Count() != kSlots ||
        rewardNumTX.Count() != kSlots) {
        source.Fail("the chest needs three reward slots, each with its object, animator, icon and count");
    }
    if (RewardRoleSPRs.Count() < 2) {
        source.Fail("the role view needs a caption for a tank and one for a plane");
    }
    for (const EndLessRewardSuiPian& row : rewardSuiPians) {
        // The first wave of a run that the row matches pays the least: negative steps count down.
        const int firstWave = (((row.endLessWaveBase - 1) % kWaveLevels) + kWaveLevels) % kWaveLevels + 1;
        // The count never falls as waves go on, so a row that pays at its first wave pays at each
        // later match as well.
        if (row.MaxLV < 1 || RowCount(row, firstWave).value_or(0) < 1) {
            source.Fail(
                fmt::format("the fragment row from wave {} pays nothing at wave {}", row.endLessWaveBase, firstWave));
        }
    }
}

void PanelEndLessGetTreasure::OnOpened() {
    Data& data = *Data::self;
    data.beBtnDisable = true;
    openTreasureIndex = kWaiting;
    showTM = 0;
    // The panel can be opened again for a later chest, so the state, the timer and the paid counts
    // all start afresh.
    paid = {};
    GetTreasureTF->Show();
    showTreasureAni->Play("ShowBox");
    GetRewardTF->Hide();
    GetRoleTF->Hide();
    treasureOpen->Hide();
    if (Player::self) {
        Player::self->IsDisControl = true;
        Player::self->SetState(Player::StateEnum::Move, false);
        Player::self->SetControlMove(false, false);
    }
    if (data.beEndLessBoss && UiMgr::self) {
        SoundEffectMgr::self->SetPlayBgAC(UiMgr::self->gameBgAudio);
    }
}

void PanelEndLessGetTreasure::Update() {
    if (openTreasureIndex == kWaiting) {
        showTM += Tool::deltaTime;
        if (showTM >= showTreasureTM) {
            // showTM changes its meaning here: until now it was the time spent waiting, and from
            // here on it is the moment on Tool::time after which treasureOpen may appear.
            showTM = Tool::time + delayTreasureOpen;
            BtnOpenTreasure();
        }
        return;
    }
    const AnimatorStateInfo chest = showTreasureAni->CurrentState();
    // The animator has to report OpenBox before its end is tested, or the end of ShowBox could
    // pass for the end of the opening.
    if (openTreasureIndex != kOpening || !chest.IsName("OpenBox")) {
        return;
    }
    if (Tool::time > showTM && !treasureOpen->IsActive()) {
        treasureOpen->Show();
    }
    // The role is tried first, and a chest that gives one pays no slots. Both calls change
    // openTreasureIndex, so this step happens once per chest.
    if (chest.HasEnded() && !OpenRewardRole()) {
        OpenGetReward();
    }
}

void PanelEndLessGetTreasure::BtnOpenTreasure() {
    // The button and the timer in Update both lead here, so whichever comes second does nothing.
    if (openTreasureIndex != kWaiting) {
        return;
    }
    openTreasureIndex = kOpening;
    showTreasureAni->Play("OpenBox");
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_TreasureOpen);
}

bool PanelEndLessGetTreasure::OpenRewardRole() {
    // The index of -1 means no role, and it clears what an earlier chest may have left in mRole.
    mRole.roleI = -1;
    const int wave = WaveNum();
    if (wave == kPlaneWave && !GameDataSave::BeHas(RoleType::T_Plane, 1)) {
        mRole = {RoleType::T_Plane, 1};
    } else if (wave == kTankWave && !GameDataSave::BeHas(RoleType::T_Tank, 3)) {
        mRole = {RoleType::T_Tank, 3};
    }
    if (mRole.roleI < 0) {
        return false;
    }
    openTreasureIndex = kRoleShown;
    GetTreasureTF->Hide();
    GetRoleTF->Show();
    PutOnShow({mRole.roleType, mRole.roleI}, *showTanks, *showPlane);
    const bool isTank = mRole.roleType == RoleType::T_Tank;
    RewardRoleIMG->sprite = RewardRoleSPRs[isTank ? 0 : 1];
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_LotteryGet);
    return true;
}

// Ask for each slot once per chest: the diamond slot advances the count of boss waves and may use
// up a first-time reward, even though the method is const.
GameItemData PanelEndLessGetTreasure::SlotReward(int slot) const {
    switch (slot) {
        case 0: {
            const int coins = ChapterMgr::self->getChapterRewardCoins(WaveNum());
            // The bonus is rounded down: 90 coins with the first VIP alone give 90 + 90 * 5 / 100
            // = 94.
            const int percent = (PanelVip::beBuyVip1 ? kVip1Percent : 0) + (PanelVip::beBuyVip2 ? kVip2Percent : 0);
            return {ItemEnum::Coin, coins + coins * percent / 100};
        }
        case 1:
            return GetSuiPianReward();
        default:
            return {ItemEnum::Diamond, getRewardDiamond()};
    }
}

void PanelEndLessGetTreasure::OpenGetReward() {
    openTreasureIndex = kRewardsShown;
    GetTreasureTF->Hide();
    GetRewardTF->Show();
    float delay = 0;
    for (int i = 0; i < kSlots; ++i) {
        getRewardAni[i]->Hide();
        rewardAnis[i]->SetEnabled(false);
        const GameItemData reward = SlotReward(i);
        // An empty slot stays hidden and adds no delay. With the default of 0.3 seconds, coins and
        // diamonds without fragments appear at 0.3 and 0.6.
        if (reward.itemNum == 0) {
            continue;
        }
        const int item = static_cast<int>(reward.itemEnum);
        rewardIMG[i]->sprite = Constant::self->getItemImg(item);
        rewardNumTX[i]->SetText(fmt::format("X{}", reward.itemNum));
        // The payment is made here, not in the reveal, so it doesn't depend on the animation
        // running to its end.
        LItemManager::Instance().AddItem(item, reward.itemNum);
        delay += getRewardDelay;
        // The tally adds up over the chests of a run, while paid holds this chest alone. The
        // result screen's reward rows read the first two entries, so the slot order matters to
        // them.
        Data::self->endLessRewardItemData[i] += reward.itemNum;
        paid[i] = reward.itemNum;
        Run(SHowRewardItem(i, delay));
    }
    // The closing time counts from here, not from the last reveal, so showRewardTM has to outlast
    // the longest delay: by default 2 seconds against 0.9 for three slots.
    Run(ShowRewardDelay());
}

Routine PanelEndLessGetTreasure::SHowRewardItem(int index, float delay) {
    Object& slot = *getRewardAni[index];
    slot.Show();
    // The slot is active but almost too small to see while it waits, and its animator stays off
    // until its turn.
    slot.SetLocalScale(0.01f);
    co_await Data::self->GameDelayTime(delay);
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_LotteryGet);
    rewardAnis[index]->SetEnabled(true);
    slot.SetLocalScale(1);
}

Routine PanelEndLessGetTreasure::ShowRewardDelay() {
    co_await Data::self->GameDelayTime(showRewardTM);
    ExitPanel();
}

GameItemData PanelEndLessGetTreasure::GetSuiPianReward() const {
    GameItemData reward;
    for (const EndLessRewardSuiPian& row : rewardSuiPians) {
        if (const std::optional<int> count = RowCount(row, WaveNum())) {
            // The loop doesn't stop at a match, so when several rows fit the wave, the last one in
            // the list decides.
            reward = {row.rewardSuiPianId, *count};
        }
    }
    return reward;
}

int PanelEndLessGetTreasure::getRewardDiamond(int /*bossWave*/) const {
    Data& data = *Data::self;
    if (!data.beEndLessBoss) {
        return 0;
    }
    // The count goes up before it is used, so the first boss wave is number 1, and it goes up even
    // when no row pays.
    const int n = ++data.EndLessBossWave;
    const std::string key = fmt::format("EndLessRewardDiamond{}", n);
    for (const EndLessRewardDiamond& row : rewardDiamonds) {
        if (row.waveTime != n && row.waveTime != -1) {
            continue;
        }
        // The first matching row pays for certain when this boss number has no key in the store.
        // The key is saved, so later runs draw at that number instead, and each matching row gets
        // its own draw until one pays.
        if (!Store::HasKey(key)) {
            Store::SetString(key, "1");
            return row.rewardNum;
        }
        if (Random::Int(1, 100) < row.percent) {
            return row.rewardNum;
        }
    }
    return 0;
}

void PanelEndLessGetTreasure::GetRewardRole() {
    // mRole holds a valid role only in this state, so a press at another time must not reach
    // BuyRole.
    if (openTreasureIndex != kRoleShown) {
        return;
    }
    GameDataSave::BuyRole(mRole.roleType, mRole.roleI);
    ExitPanel();
}

void PanelEndLessGetTreasure::ExitPanel() {
    Owner().Hide();
    Data::self->beBtnDisable = false;
    if (Player::self) {
        Player::self->IsDisControl = false;
    }
    // The tip comes after the controls are given back, and is skipped when there is no game panel
    // or task display.
    if (GamePanel::self && GamePanel::self->taskShow) {
        GamePanel::self->taskShow->ShowTipRewardRole();
    }
}
