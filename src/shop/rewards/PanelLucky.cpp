/*
 * Runs the entry screen of the treasure hunt, where a press either leaves or pays for a hunt. A
 * hunt passes the daily cap, then the payment, then the count, and ends in PanelLuckyGet, which
 * hands out the finds. The counts are static and go through LuckyTurns for loading, adding and the
 * cap test, so they can be asked for without an open panel. openPanel loads them before it writes
 * the turns left.
 */
#include "shop/rewards/PanelLucky.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "framework/ui/ClickRouter.h"
#include "services/ads/VideoPlayerManager.h"
#include "services/log/Logment.h"
#include "shop/lucky/LuckyData.h"
#include "shop/lucky/LuckyTurns.h"
#include "shop/lucky/PanelLotteryModule.h"
#include "shop/lucky/PanelLuckyGet.h"
#include "shop/widgets/ShowCostBtn.h"

REGISTER(PanelLucky, PanelBase,
         FIELDS(btnBack, btnFind, btnSpecialFind, nomalReward, specialReward, nomalLimitNum, specialLimitNum,
                luckyInfoPar, freeTurnMark),
         STATE(self, curNomalLuckLimitNum, curSpeicalLuckLimitNum, lastNomalLuckDayTm, lastSpeicalLuckDayTm),
         CALLS(BtnFind, ShowLuckyInfo, CloseLuckyInfo, updateLimitNum),
         CALL_AS("OpenPanel", [] { PanelLucky::OpenPanel(); }));

namespace {

// These names go to LuckyTurns. AddTurn and LoadToday take the same count name for a kind, so both
// depend on it staying the same.
constexpr auto kNormalCount = "curNomalLuckLimitNum";
constexpr auto kNormalDay = "lastNomalLuckDayTm";
constexpr auto kSpecialCount = "curSpeicalLuckLimitNum";
constexpr auto kSpecialDay = "lastSpeicalLuckDayTm";

// Here and in the methods below, an index other than kNormal means the special hunt. IsCapped in
// the header compares with a literal 0 instead, so kNormal has to stay 0 for the cap test and the
// payment to concern the same kind.
int HuntItem(int index) {
    return index == LuckyData::kNormal ? ItemID::NomalTreasure : ItemID::SpecialTreasure;
}

}  // namespace

void PanelLucky::OnCreate() {
    AddBtnEventListener({btnBack, btnFind, btnSpecialFind});
    SetBtnBack();
}

void PanelLucky::OnEnable() {
    ShowFreeTurnMark();
    if (VideoPlayerManager::self) {
        VideoPlayerManager::PlayVideoAds(VideoPosition::寻宝界面插屏);
    }
    // The exchange runs only when LuckyData exists. Without it hasPrices stays false and the next
    // enabling tries again; once the prices are set, later enablings skip this block.
    if (LuckyData::self && !std::exchange(hasPrices, true)) {
        const CostLuckyDatas& normal = LuckyData::self->CostOf(LuckyData::kNormal);
        const CostLuckyDatas& special = LuckyData::self->CostOf(LuckyData::kSpecial);
        nomalReward->setShowBtn(normal.payType, normal.costNums);
        specialReward->setShowBtn(special.payType, special.costNums);
    }
}

void PanelLucky::ShowFreeTurnMark() {
    if (freeTurnMark) {
        freeTurnMark->SetActive(PanelLotteryModule::IsTurnFree());
    }
}

void PanelLucky::openPanel() {
    Owner().Show();
    // Both kinds are loaded before updateLimitNum, which otherwise would write counts left from an
    // earlier day in the same run.
    GetNomalLuckLimitNum();
    GetSpeicalLuckLimitNum();
    updateLimitNum();
}

void PanelLucky::OnButtonClick(Object& pressed) {
    PlayClickSound();
    if (btnBack == &pressed) {
        BtnBack();
    } else {
        // A press that is neither back nor the special button counts as the normal hunt, so a
        // button added to the listener list needs its own case here.
        BtnFind(btnSpecialFind == &pressed ? LuckyData::kSpecial : LuckyData::kNormal);
    }
}

void PanelLucky::updateLimitNum() {
    // The number passed is the count of hunts made, not of those left. The capped text is the same
    // one that BtnFind shows as a toast.
    LuckyTurns::ShowTurnsLeft(*nomalLimitNum, curNomalLuckLimitNum, "今日还可普通寻宝", CappedText(LuckyData::kNormal));
    LuckyTurns::ShowTurnsLeft(*specialLimitNum, curSpeicalLuckLimitNum, "今日还可神秘寻宝",
                              CappedText(LuckyData::kSpecial));
}

void PanelLucky::BtnFind(int index) {
    const bool isSpecial = index != LuckyData::kNormal;
    // Logged before the cap and the payment are looked at, so the log also holds presses that lead
    // to no hunt.
    Logment::GetInstance().SendPageLog(false, isSpecial ? "夺宝" : "寻宝", isSpecial ? "神秘夺宝" : "普通寻宝");
    if (IsCapped(index)) {
        UiMgr::Toast(CappedText(index));
        return;
    }
    const CostLuckyDatas& price = LuckyData::self->CostOf(index);
    // Spending comes before counting: a player who cannot pay is offered more of that currency and
    // loses no turn. LuckyData has to exist by this point, since the price is read from it without
    // a test.
    if (!LuckyTurns::Spend(price.payType, price.costNums, HuntItem(index))) {
        LuckyTurns::OfferMore(price.payType, {});
        return;
    }
    AddLuckLimitNum(index);
    updateLimitNum();
    PanelLuckyGet::OpenPanel(index);
    if (PanelLuckyGet::self) {
        // findNums comes from the same price entry that was just paid, so what is found matches
        // what was charged.
        PanelLuckyGet::self->getTreasureReward(price.findNums);
    }
}

void PanelLucky::BtnBack() {
    // Leaving from the information page therefore takes two presses, one for the page and one for
    // the panel.
    if (luckyInfoPar->IsActive()) {
        luckyInfoPar->Hide();
    } else {
        Owner().Hide();
    }
}

void PanelLucky::ShowLuckyInfo() {
    PlayClickSound();
    luckyInfoPar->Show();
}

void PanelLucky::CloseLuckyInfo() {
    PlayClickSound();
    luckyInfoPar->Hide();
}

bool PanelLucky::CheckNomalLuckLimitNum() {
    // Both kinds go through the same test with their own count, so using up the normal hunts does
    // not close the special one.
    return LuckyTurns::IsCapped(curNomalLuckLimitNum);
}

bool PanelLucky::CheckSpeicalLuckLimitNum() {
    return LuckyTurns::IsCapped(curSpeicalLuckLimitNum);
}

void PanelLucky::AddLuckLimitNum(int index) {
    if (index == LuckyData::kNormal) {
        // The day is not passed when adding a turn. It goes along in LoadToday alone, so a count
        // belongs to the day of the last load.
        LuckyTurns::AddTurn(kNormalCount, curNomalLuckLimitNum);
    } else {
        LuckyTurns::AddTurn(kSpecialCount, curSpeicalLuckLimitNum);
    }
}

void PanelLucky::GetNomalLuckLimitNum() {
    LuckyTurns::LoadToday(kNormalCount, kNormalDay, curNomalLuckLimitNum, lastNomalLuckDayTm);
}

void PanelLucky::GetSpeicalLuckLimitNum() {
    LuckyTurns::LoadToday(kSpecialCount, kSpecialDay, curSpeicalLuckLimitNum, lastSpeicalLuckDayTm);
}

const char* PanelLucky::CappedText(int index) {
    return index == LuckyData::kNormal ? "今日普通寻宝次数已达上限" : "今日神秘夺宝次数已达上限";
}
