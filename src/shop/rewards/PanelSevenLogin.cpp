/*
 * Runs the seven-day sign-in: which day is due, what a claim gives, and how the panel shows it.
 * Two saved numbers, the claims made in this cycle and the day of the last one, decide all of it,
 * and a flag tells the first cycle from later ones. getSevelLoginData loads them and starts a new
 * cycle when the last is complete. A claim gives the reward, then raises the count, saves, redraws
 * and closes the panel after a short mark. LoginReward draws the tiles and LoginInAni the buttons,
 * both from the same static values.
 */
#include "shop/rewards/PanelSevenLogin.h"

#include "engine/platform/DateTime.h"
#include "engine/platform/Store.h"
#include "engine/reflect/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/base/WDebug.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/ui/ClickRouter.h"
#include "menus/garage/PanelCarport.h"
#include "menus/options/PanelBanHao.h"
#include "services/sdk/TarvelManager.h"
#include "shop/gifts/ShowGiftBox.h"
#include "shop/rewards/PanelVip.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/items/LItemManager.h"
#include "state/storage/LPlayerUtils.h"

RECORD(PanelSevenLogin::RewardDatas, FIELDS(rewardType, rewardNums));
REGISTER(PanelSevenLogin, StackedPanel,
         FIELDS(normalRewardDatas, loginInAni, loginReward, btnGet, btnVipGet, btnBack, giveRewardPic, renderLight,
                card),
         STATE(self, saveGetLoginRewardNum, saveGetLoginRewardDay, beGetFirstSevenDay, curRewardDayNum, beLoginInAni,
               isGetReward),
         CALLS(showSevenLogin, BtnVip, SetBtnGet, getSevelLoginData, saveSevenLoginData, IsClaimDue),
         CALL_AS("BtnReward", [](PanelSevenLogin& panel, bool bedouble) { panel.BtnReward(bedouble); }));
REGISTER(LoginReward, Component,
         FIELDS(panelSevelLogin, selectGetTF, getGouTF, loginsTF, daysTF, gousTF, rewardNumsTX, sevenDayLogin_first,
                sevenDayLogin, rewardaction));
REGISTER(LoginInAni, Component, FIELDS(btnReward, btnGetAlready, btnVip));

namespace {

// The count and the day are kept through LPlayerUtils, the cycle flag through Store, so clearing
// one of the two leaves the other as it was.
constexpr const char* kCountKey = "saveGetLoginRewardNum";
constexpr const char* kDayKey = "saveGetLoginRewardDay";
constexpr const char* kFirstCycleKey = "beGetFirstSevenDay";

// This is also the number of claims already made when the seventh is due, which is how BtnReward
// uses it.
constexpr int kLastDay = PanelSevenLogin::kDays - 1;
constexpr int kSeventhDayTank = 3;
constexpr int kSeventhDayCoins = 3000;

// The intro: the card springs in, then the tiles one by one, then the buttons
constexpr float kCardSeconds = 0.25f;
constexpr float kTileSeconds = 0.18f;
constexpr float kTileGap = 0.06f;
constexpr float kVipButtonDelay = 0.25f;
constexpr float kSpentAlpha = 0.5f;
constexpr float kClaimMarkSeconds = 1.5f;

int Today() {
    return DateTime::Now().DayOfYear();
}

/// Days of the year only: the same day a year later counts as the same day.
bool IsClaimedToday() {
    const int count = PanelSevenLogin::saveGetLoginRewardNum;
    // With 3 claims, the last on day 120, day 120 is claimed and day 121 is due. A full cycle
    // counts as claimed until getSevelLoginData resets it. The test for 0 makes the first claim of
    // a cycle due whatever day is stored.
    return count >= PanelSevenLogin::kDays || (PanelSevenLogin::saveGetLoginRewardDay == Today() && count != 0);
}

/// The day that the tiles show as today: the next claim's while one is due today, else the last claim's.
int DayShown() {
    // After 3 claims this is 3 for the rest of that day and 4 from the next.
    return PanelSevenLogin::saveGetLoginRewardNum + (IsClaimedToday() ? 0 : 1);
}

bool OwnsVip() {
    return PanelVip::beBuyVip1 || PanelVip::beBuyVip2;
}

bool IsGarageShown() {
    return PanelCarport::self && PanelCarport::self->Owner().IsShown();
}

}  // namespace

bool PanelSevenLogin::IsClaimDue() {
    return !IsClaimedToday();
}

// The result tells the caller whether the panel was opened, so that it can open something else
// instead.
bool PanelSevenLogin::showSevenLogin() {
    if (IsClaimedToday()) {
        return false;
    }
    OpenPanel();
    return true;
}

void PanelSevenLogin::getSevelLoginData() {
    saveGetLoginRewardNum = LPlayerUtils::GetInt(kCountKey, 0);
    saveGetLoginRewardDay = LPlayerUtils::GetInt(kDayKey, 0);
    // Anything but "1" counts as the first cycle, so a new player needs no stored value.
    beGetFirstSevenDay = Store::GetString(kFirstCycleKey) == "1";
    const int today = Today();
    // A cycle finished on day 100 stays at 7 for that day, so its tiles remain ticked. When loaded
    // on day 101 it returns to 0 and curRewardDayNum becomes 1. The stored day becomes 0, which no
    // real day of the year has.
    if (saveGetLoginRewardNum >= kDays && saveGetLoginRewardDay != today) {
        saveGetLoginRewardNum = 0;
        saveGetLoginRewardDay = 0;
        beGetFirstSevenDay = true;
        // Saved at once, so the new cycle and its flag hold even if the player leaves without
        // claiming.
        saveSevenLoginData();
    }
    curRewardDayNum = DayShown();
}

void PanelSevenLogin::saveSevenLoginData() {
    LPlayerUtils::Save(kCountKey, saveGetLoginRewardNum);
    LPlayerUtils::Save(kDayKey, saveGetLoginRewardDay);
    Store::SetString(kFirstCycleKey, beGetFirstSevenDay ? "1" : "0");
}

void PanelSevenLogin::addRward(ItemEnum itemEnum, int num) {
    LItemManager::Instance().AddItem(static_cast<int>(itemEnum), num);
}

void PanelSevenLogin::OnLoaded(const Json& source) {
    // A claim reads the row of its day, and its toast names coins or else diamonds.
    if (normalRewardDatas.Count() != kDays) {
        source.Fail("the sign-in needs a reward for each of its seven days");
    }
    const auto isCurrency = [](const RewardDatas& row) {
        return row.rewardType == ItemEnum::Coin || row.rewardType == ItemEnum::Diamond;
    };
    if (!std::ranges::all_of(normalRewardDatas, isCurrency)) {
        source.Fail("the sign-in gives only coins and diamonds");
    }
}

void PanelSevenLogin::OnCreate() {
    const auto whenRevealed = [this](std::function<void()> action) {
        // Buttons stay dead until Reveal sets beLoginInAni. The click sound is part of the wrapped
        // action, so a press during the intro is silent as well.
        return [this, action = WithClickSound(std::move(action))] {
            if (beLoginInAni) {
                action();
            }
        };
    };
    WhenClicked(btnGet, whenRevealed([this] { BtnReward(false); }));
    WhenClicked(btnVipGet, whenRevealed([this] { BtnVip(); }));
    WhenClicked(btnBack, whenRevealed([this] { BtnBack(); }));
}

void PanelSevenLogin::openPanel() {
    // A claim cut short by closing the panel must not lock the VIP button for good.
    isGetReward = false;
    // Cleared before the panel shows, so the buttons wait for the intro at each opening.
    beLoginInAni = false;
    Owner().Show();
}

void PanelSevenLogin::OnOpened() {
    WDebug::WLog(fmt::format("当前天数：{}", saveGetLoginRewardNum));
    // The light is switched off while the garage is shown.
    if (renderLight) {
        renderLight->SetActive(!IsGarageShown());
    }
    if (giveRewardPic) {
        giveRewardPic->SetActive(!TarvelManager::GetInstance().isCU_2000000);
    }
    // The buttons go first and the tiles are drawn before they shrink to nothing, so each tile
    // springs in with today's state already on it.
    loginInAni->hideTransform();
    Redraw();
    List<StagedIntro::Stage> stages{{0, [this] { StagedIntro::PopIn(card, kCardSeconds); }}};
    for (int day = 0; day < loginReward->loginsTF.Count(); ++day) {
        // The parent is scaled, not the login object itself, so everything under the tile moves
        // together. The stage keeps its own reference to the tile, because the loop variable is
        // gone when it runs.
        const Ref<Object> tile = loginReward->loginsTF[day]->Parent();
        tile->SetLocalScale(0);
        stages.Add(
            {kCardSeconds + kTileGap * static_cast<float>(day), [tile] { StagedIntro::PopIn(tile, kTileSeconds); }});
    }
    // With seven tiles the last starts at 0.61 seconds and ends at 0.79; Reveal follows at 0.85,
    // one gap later.
    const float end = kCardSeconds + kTileGap * static_cast<float>(loginReward->loginsTF.Count()) + kTileSeconds;
    stages.Add({end, [this] { Reveal(); }});
    intro.Play(*this, std::move(stages));
}

void PanelSevenLogin::Reveal() {
    Redraw();
    loginInAni->ShowBtnAni();
    beLoginInAni = true;
}

// Today is looked at each time: a panel opened after midnight in the same run shows the new day's tile.
void PanelSevenLogin::Redraw() {
    // This has to come first, since both calls below read curRewardDayNum.
    curRewardDayNum = DayShown();
    loginReward->showRewardDatas();
    loginReward->showLogin(saveGetLoginRewardNum);
}

void PanelSevenLogin::BtnReward(bool bedouble) {
    isGetReward = true;
    // The day is checked again here because the buttons may have been drawn some time ago. Only
    // the VIP way explains itself with a toast.
    if (IsClaimedToday()) {
        if (bedouble) {
            UiMgr::Toast("您已领取，请明日继续！");
        }
        return;
    }
    // After six claims in the first cycle the seventh gives a character in place of the last row,
    // and bedouble has no effect on it. Later cycles use the row.
    if (!beGetFirstSevenDay && saveGetLoginRewardNum == kLastDay) {
        GiveSeventhDayOfFirstCycle();
    } else {
        GiveRow(bedouble);
    }
    // Raised after the reward is given, because GiveRow takes the old count as its index: with 2
    // claims made it reads row 2, the third day's.
    ++saveGetLoginRewardNum;
    saveGetLoginRewardDay = Today();
    saveSevenLoginData();
    Data::self->SetSaveData();
    WDebug::WLog(fmt::format("当前天数：{}", saveGetLoginRewardNum));
    Redraw();
    if (!bedouble) {
        loginInAni->btnGetAlready->Show();
        loginInAni->btnReward->Hide();
    }
    loginReward->ShowGetReward(
        [this] {
            isGetReward = false;
            exitPanel();
        },
        saveGetLoginRewardNum - 1);
}

void PanelSevenLogin::GiveSeventhDayOfFirstCycle() {
    // A player who already owns the character gets coins instead. The toast spells out 3000, so it
    // has to change together with kSeventhDayCoins.
    if (GameDataSave::BeHas(RoleType::T_Tank, kSeventhDayTank)) {
        addRward(ItemEnum::Coin, kSeventhDayCoins);
        UiMgr::Toast("您已拥有该角色，获得3000金币");
    } else {
        GameDataSave::BuyRole(RoleType::T_Tank, kSeventhDayTank);
        UiMgr::Toast("恭喜获得金刚阿朵");
    }
}

void PanelSevenLogin::GiveRow(bool bedouble) {
    const RewardDatas& row = normalRewardDatas[saveGetLoginRewardNum];
    // A row of 200 coins gives 400 when doubled, and the toast names the doubled number.
    const int count = row.rewardNums * (bedouble ? 2 : 1);
    addRward(row.rewardType, count);
    UiMgr::Toast(fmt::format("恭喜获得{}{}", count, row.rewardType == ItemEnum::Coin ? "金币" : "钻石"));
}

void PanelSevenLogin::BtnVip() {
    // Tested first, so a second press while the claim mark is still up cannot start another claim.
    // A player without VIP is led to the VIP panel and claims nothing here.
    if (isGetReward) {
        WDebug::WLog("领取中请勿重复点击");
    } else if (OwnsVip()) {
        BtnReward(true);
    } else {
        PanelVip::OpenPanel(false);
    }
}

void PanelSevenLogin::SetBtnGet() {
    // The same rule as in ShowBtnAni: an owner of either VIP claims through the VIP button, at
    // double.
    if (OwnsVip()) {
        loginInAni->btnReward->Hide();
    }
}

// Taken by both the back button and the end of a claim, so the notice at the end follows either
// way. Players without VIP are shown the gift box first.
void PanelSevenLogin::exitPanel() {
    Owner().Hide();
    loginInAni->hideTransform();
    beLoginInAni = false;
    loginReward->selectGetTF->Hide();
    loginReward->getGouTF->Hide();
    if (!OwnsVip()) {
        ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_LoginClose);
    }
    PanelBanHao::OpenPanel();
}

void LoginReward::showRewardDatas() {
    selectGetTF->Hide();
    getGouTF->Hide();
    const List<PanelSevenLogin::RewardDatas>& rows = panelSevelLogin->normalRewardDatas;
    // Turns the day number into an index: day 3 is tile 2. A curRewardDayNum of 0 gives -1, which
    // the loop over daysTF catches by treating the first tile as today.
    const int today = PanelSevenLogin::curRewardDayNum - 1;
    // Stops at the shorter of labels and rows. An item that cannot be found leaves the number
    // without a name.
    for (int day = 0; day < rewardNumsTX.Count() && day < rows.Count(); ++day) {
        const LItem* item = LItemManager::Instance().GetItem(static_cast<int>(rows[day].rewardType));
        rewardNumsTX[day]->SetText(fmt::format("{}{}", rows[day].rewardNums, item ? item->name : ""));
    }
    for (int day = 0; day < daysTF.Count(); ++day) {
        const bool isToday = day == today || (day == 0 && PanelSevenLogin::curRewardDayNum == 0);
        // Children 1 and 2 are the two looks of a day, and exactly one is on. Their order under
        // the tile in content has to stay as it is.
        daysTF[day]->Child(1)->SetActive(!isToday);
        daysTF[day]->Child(2)->SetActive(isToday);
    }
    // The two objects swap with the cycle, matching the different seventh reward that BtnReward
    // gives.
    sevenDayLogin_first->SetActive(!PanelSevenLogin::beGetFirstSevenDay);
    sevenDayLogin->SetActive(PanelSevenLogin::beGetFirstSevenDay);
}

// index is the number of claims, not a tile: 3 ticks tiles 0, 1 and 2.
void LoginReward::showLogin(int index) {
    const int today = PanelSevenLogin::curRewardDayNum - 1;
    const bool isTakenToday = PanelSevenLogin::saveGetLoginRewardDay == DateTime::Now().DayOfYear();
    for (int day = 0; day < gousTF.Count(); ++day) {
        gousTF[day]->SetActive(day < index);
    }
    for (int day = 0; day < loginsTF.Count(); ++day) {
        // Past days are darkened, and today's tile too once its claim is made; the tiles still to
        // come are left alone.
        if (day < today || (day == today && isTakenToday)) {
            UiMgr::setShadowColor(*loginsTF[day]);
        }
    }
}

void LoginReward::ShowGetReward(std::function<void()> action, int index) {
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_Login_Get);
    // The tick that Redraw has just put on this tile gives way to the moving mark. This has to run
    // after Redraw, which would hide both marks again.
    gousTF[index]->Hide();
    const Vec3 tile = loginsTF[index]->Position();
    for (const Ref<Object>& mark : {selectGetTF, getGouTF}) {
        mark->Show();
        // The marks are shared by all tiles and move to the claimed one in x and y. They keep
        // their own z, so their depth against the tiles does not change.
        mark->SetPosition({tile.x, tile.y, mark->Position().z});
    }
    StagedIntro::PopIn(getGouTF, kClaimMarkSeconds / 4);
    // The mark springs in during the first 0.375 seconds, and the action that closes the panel
    // comes at 1.5.
    panelSevelLogin->After(kClaimMarkSeconds, std::move(action));
}

void LoginInAni::hideTransform() {
    btnReward->Hide();
    btnGetAlready->Hide();
    btnVip->Hide();
}

void LoginInAni::ShowBtnAni() {
    const bool isClaimed = IsClaimedToday();
    // When a claim is due, a VIP owner sees neither of these two buttons and is left with the VIP
    // one.
    btnReward->SetActive(!isClaimed && !OwnsVip());
    btnGetAlready->SetActive(isClaimed);
    // Once today's reward is taken the VIP button still answers a press, but stands dimmed: nothing is left to claim.
    btnVip->GetOrAdd<CanvasGroup>()->alpha = isClaimed ? kSpentAlpha : 1;
    After(kVipButtonDelay, [this] {
        // Looked at when the delay ends, so a VIP bought in that quarter second already counts.
        if (TarvelManager::GetInstance().beShowVipGet || OwnsVip()) {
            btnVip->Show();
        }
    });
}
