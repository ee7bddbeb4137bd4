/*
 * Grants and sells the two VIP levels through a main panel and two offer screens. A single table
 * describes what each level holds, and BuyVip alone turns a row into goods: the diamond purchase,
 * the watched videos and the paid charge each end in it. The screens keep no copy of ownership;
 * they redraw from the static flags after a grant. A screen opened over a won level closes into
 * the success screen, and the video and charge callbacks give the level first and touch their
 * screen only if it is still there.
 */
#include "shop/rewards/PanelVip.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "framework/ui/ClickRouter.h"
#include "framework/widgets/SpriteNumber.h"
#include "hud/GamePanel.h"
#include "hud/results/PanelGameSuccess.h"
#include "menus/chapters/PanelSelectChapter.h"
#include "menus/garage/PanelCarport.h"
#include "services/ads/VideoBtn.h"
#include "services/ads/VideoPlayerManager.h"
#include "services/log/LogData.h"
#include "services/pay/Payment.h"
#include "services/pay/PaymentConfig.h"
#include "services/sdk/TarvelManager.h"
#include "shop/prompts/PanelRMBTips.h"
#include "shop/rewards/MonthGiftManager.h"
#include "shop/rewards/PanelSevenLogin.h"
#include "shop/rewards/PanelVip_Diamond.h"
#include "shop/rewards/PanelVip_Gold.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"
#include "state/storage/LPlayerUtils.h"

REGISTER(PanelVip, StackedPanel,
         FIELDS(btnBack, btnHVip1, hVip1Already, btnHVip2, hVip2Already, renderLight, giveRewardPic, videoGiftBtn,
                btnInfo),
         STATE(self, beBuyVip1, beBuyVip2, beGameSuccessPop), CALLS(BtnVIP1, BtnVIP2, ShowMonthInfo, ShowMonthGift),
         CALL_AS("OpenPanel", [] { PanelVip::OpenPanel(false); }),
         CALL_AS("OpenGoldOffer", [] { WithClickSound([] { PanelVip_Gold::OpenPanel(false, {}); })(); }),
         CALL_AS("BuyVip", [](int index) { PanelVip::BuyVip(index, true); }));
REGISTER(VipGold, Component, FIELDS(costNum_YG, costNum_KS, uiPriceTX_YG, uiPriceTX_KS, beVIP1));
REGISTER(VipOffer, StackedPanel,
         FIELDS(btnBack, btnVIP_YG, btnVIP_KS, normalBtnText, monthBtnText, GiveLogo, beGameSuccessPop), CALLS(BtnVIP));
REGISTER(PanelVip_Gold, VipOffer, STATE(self), CALL_AS("OpenPanel", [] { PanelVip_Gold::OpenPanel(false, {}); }));
REGISTER(PanelVip_Diamond, VipOffer, STATE(self), CALL_AS("OpenPanel", [] { PanelVip_Diamond::OpenPanel(false, {}); }));

namespace {

// `owned` points at the panel's static flag, so a row gives the live state, and `flagKey` is the
// key that state is saved under.
struct VipLevel {
    const char* flagKey;
    bool* owned;
    RoleType roleType;
    int roleI;
    int diamonds;
    int vipItem;
    int chargeId;
};

constexpr int kGoldPlane = 1;
constexpr int kDiamondTank = 4;
constexpr int kGoldChargeId = 24;
constexpr int kDiamondChargeId = 25;

// The rows are indexed by PanelVip::kGold (0) and PanelVip::kDiamond (1), so their order must
// follow those constants. BuyVip(1), for example, takes the second row: tank 4, 100 diamonds and
// one VIP2 item.
const VipLevel kLevels[] = {
    {"beBuyVip1", &PanelVip::beBuyVip1, RoleType::T_Plane, kGoldPlane, 20, ItemID::VIP1, kGoldChargeId},
    {"beBuyVip2", &PanelVip::beBuyVip2, RoleType::T_Tank, kDiamondTank, 100, ItemID::VIP2, kDiamondChargeId},
};

constexpr VideoPosition kDiamondVideo = VideoPosition::钻石会员;

// Returns null when the pay configuration has no such option, so each caller checks before it
// reads a price.
const LPayItem* PriceOf(int vipItem) {
    return PaymentConfig::GetPayConfigItem(vipItem, 1, DealPayReason::购买, true);
}

bool IsUnicomStore() {
    return TarvelManager::GetInstance().isCU_2000000;
}

/// Closing an offer that came over a won level leads on to the level's success screen.
void LeaveToSuccess(bool gamesuccesspop) {
    if (gamesuccesspop) {
        PanelGameSuccess::OpenPanel(false);
    }
}

// Exactly one of the two labels ends up visible; a screen may also have only one of them, or
// neither.
void ShowLabels(const Ref<Object>& normal, const Ref<Object>& month, int chargeId) {
    const bool isMonth = TarvelManager::GetInstance().GetIsShowMonthGiftInfo(chargeId);
    if (normal) {
        normal->SetActive(!isMonth);
    }
    if (month) {
        month->SetActive(isMonth);
    }
}

}  // namespace

void PanelVip::BuyVip(int index, bool /*buy*/) {
    // The index can also come from the registered "BuyVip" call, and any other value would read
    // outside kLevels.
    if (index != kGold && index != kDiamond) {
        return;
    }
    const VipLevel& level = kLevels[index];
    // The flag makes the grant happen once: a second call adds no diamonds and no second VIP item.
    if (*level.owned) {
        return;
    }
    *level.owned = true;
    LPlayerUtils::Save(level.flagKey, 1);
    // The role may have been obtained in another way; the diamonds and the VIP item are still
    // given.
    if (!GameDataSave::BeHas(level.roleType, level.roleI)) {
        GameDataSave::BuyRole(level.roleType, level.roleI);
    }
    LItemManager& items = LItemManager::Instance();
    items.AddItem(Constants::DIAMOND, level.diamonds);
    items.AddItem(level.vipItem, 1);
    if (index == kDiamond) {
        Data::self->beChangeRole1 = true;
    }
}

void PanelVip::OpenPanel(bool gamesuccesspop) {
    if (!FindOrCreate()) {
        return;
    }
    // PausesGame() answers with this flag, so it is set before the panel is shown.
    self->beGameSuccessPop = gamesuccesspop;
    self->Owner().Show();
    self->Refresh();
}

void PanelVip::OnCreate() {
    WhenClicked(btnBack, WithClickSound([this] { BtnBack(); }));
    WhenClicked(btnHVip1, WithClickSound([this] { BtnVIP1(); }));
    WhenClicked(btnHVip2, WithClickSound([this] { BtnVIP2(); }));
    WhenClicked(btnInfo, WithClickSound([this] { ShowMonthInfo(); }));
}

void PanelVip::OnOpened() {
    SetLight();
}

void PanelVip::SetLight() {
    if (!renderLight) {
        return;
    }
    // Over a level the light is off; over the chapter selection it is on only while the garage's
    // own light is not. Anywhere else it stays as it was.
    if (GamePanel::self && GamePanel::self->Owner().IsShown()) {
        renderLight->Hide();
    } else if (PanelSelectChapter::bePanelActive()) {
        const bool isGarageLit =
            PanelCarport::self && PanelCarport::self->realLight && PanelCarport::self->realLight->IsShown();
        renderLight->SetActive(!isGarageLit);
    }
}

void PanelVip::Refresh() {
    btnHVip1->SetActive(!beBuyVip1);
    hVip1Already->SetActive(beBuyVip1);
    btnHVip2->SetActive(!beBuyVip2);
    hVip2Already->SetActive(beBuyVip2);
    if (videoGiftBtn && videoGiftBtn->Owner().IsShown()) {
        videoGiftBtn->ShowVideoInfo();
    }
    if (giveRewardPic) {
        giveRewardPic->SetActive(!IsUnicomStore());
    }
    // The terms are those of one operator's card; elsewhere the button would do nothing.
    if (btnInfo) {
        btnInfo->SetActive(MonthGiftManager::IsUnicom());
    }
}

void PanelVip::exitPanel() {
    Owner().Hide();
    // The flag is cleared as it is read, so closing the panel again cannot open the success screen
    // a second time.
    LeaveToSuccess(std::exchange(beGameSuccessPop, false));
    // The sign-in doubles its reward for VIP owners, and a level may just have been bought here,
    // so its buttons are set again.
    if (PanelSevenLogin::bePanelActive()) {
        PanelSevenLogin::self->SetBtnGet();
    }
}

void PanelVip::BtnVIP1() {
    if (beBuyVip1) {
        return;
    }
    const LPayItem* price = PriceOf(ItemID::VIP1);
    const int diamonds = price ? ToInt(price->priceInDiamond) : 0;
    const LogData reason = LogData::Get(LPayReason::购买物品, ItemID::VIP1, 1);
    // A missing price stops here before UseItem is called, so it is refused and not sold for 0
    // diamonds. UseItem also takes the diamonds, so nothing may be granted before it succeeds.
    if (!price || !LItemManager::Instance().UseItem(Constants::DIAMOND, diamonds, reason)) {
        PanelRMBTips::OpenPanel(Constants::DIAMOND, false);
        return;
    }
    BuyVip(kGold, true);
    Refresh();
    // Over a won level the purchase ends the visit; otherwise the panel stays open with the owned
    // mark.
    if (beGameSuccessPop) {
        exitPanel();
    }
}

void PanelVip::BtnVIP2() {
    if (!beBuyVip2) {
        VideoPlayerManager::PlayVideoAds(kDiamondVideo, OnDiamondVideo);
    }
}

/// Static, because the video may end after the panel is gone: the watch still counts, and the level is still given.
void PanelVip::OnDiamondVideo() {
    // The finished watch is counted before the remainder is read, so the last one needed leads to
    // the grant in this same call.
    VideoPlayerManager::self->AddCurPosCount(kDiamondVideo);
    const bool isShown = bePanelActive();
    if (VideoPlayerManager::self->GetCurPosLeftCount(kDiamondVideo) > 0) {
        if (isShown && self->videoGiftBtn) {
            self->videoGiftBtn->ShowVideoInfo();
        }
        return;
    }
    BuyVip(kDiamond, true);
    if (isShown) {
        self->Refresh();
        if (self->beGameSuccessPop) {
            self->exitPanel();
        }
    }
    UiMgr::Toast("恭喜获得钻石会员");
}

void PanelVip::ShowMonthInfo() {
    if (MonthGiftManager::IsUnicom()) {
        UiMgr::self->OpenPanel("MonthGiftInfoWindows");
    }
}

// Prices are read once, on creation. The gold level's is in diamonds and the diamond level's in
// yuan, and a missing option shows as 0.
void VipGold::OnCreate() {
    const LPayItem* gold = PriceOf(ItemID::VIP1);
    const LPayItem* diamond = PriceOf(ItemID::VIP2);
    payItemVip1 = gold ? gold->priceInDiamond : 0;
    payItemVip2 = diamond ? diamond->priceInRMB : 0;
}

void VipGold::OnEnable() {
    const float price = beVIP1 ? payItemVip1 : payItemVip2;
    const std::string text =
        beVIP1 ? fmt::format("黄金会员，仅需{}钻石", price) : fmt::format("钻石会员，仅需{}元", price);
    for (const Ref<SpriteNumber>& number : {costNum_YG, costNum_KS}) {
        if (number) {
            number->setNumber(price);
        }
    }
    for (const Ref<Text>& label : {uiPriceTX_YG, uiPriceTX_KS}) {
        if (label) {
            label->SetText(text);
        }
    }
}

// The new action replaces the one left from an earlier opening, even when it is empty.
void VipOffer::Open(bool gamesuccesspop, std::function<void()> action) {
    beGameSuccessPop = gamesuccesspop;
    successAction = std::move(action);
    Owner().Show();
    Refresh();
}

void VipOffer::OnCreate() {
    const auto guarded = [this](const Ref<Object>& button, std::function<void()> action) {
        if (button) {
            // `action` is captured by copy, since the handler outlives this call.
            EventTriggerListener::Get(button)->onClick = Guarded([action](Object&) { action(); });
        }
    };
    guarded(btnBack, WithClickSound([this] { BtnBack(); }));
    guarded(btnVIP_YG, WithClickSound([this] { BtnVIP(); }));
    guarded(btnVIP_KS, WithClickSound([this] { BtnVIP(); }));
}

bool VipOffer::IsOwned() const {
    return *kLevels[VipIndex()].owned;
}

void VipOffer::Refresh() {
    for (const Ref<Object>& button : {btnVIP_YG, btnVIP_KS}) {
        if (button) {
            button->SetActive(!IsOwned());
        }
    }
    if (GiveLogo) {
        GiveLogo->SetActive(!IsUnicomStore());
    }
    ShowLabels(normalBtnText, monthBtnText, kLevels[VipIndex()].chargeId);
}

void VipOffer::BtnVIP() {
    if (IsOwned()) {
        return;
    }
    const int index = VipIndex();
    const int vipItem = kLevels[index].vipItem;
    // The answer may come after this panel is gone: the level is given all the same.
    Ref<VipOffer> panel = this;
    Payment::GetInstance().CallBuyItemCharge(
        vipItem,
        [panel, index](const PayResult& result, int, int) {
            // An unpaid result changes nothing, and the offer stays open for another try.
            if (!result.IsPaid()) {
                return;
            }
            PanelVip::BuyVip(index, true);
            if (panel) {
                panel->OnPaid();
            }
        },
        vipItem, 1, LPayReason::购买物品, true);
}

void VipOffer::OnPaid() {
    Refresh();
    // The VIP panel below, which leads to the gold offer, shows the level as owned at once.
    if (PanelVip::bePanelActive()) {
        PanelVip::self->Refresh();
    }
    // The action is copied before the panel closes and runs last, after any success screen has
    // been opened.
    const std::function<void()> action = successAction;
    exitPanel();
    if (action) {
        action();
    }
}

// Closing without a purchase does not run successAction; only OnPaid does.
void VipOffer::exitPanel() {
    Owner().Hide();
    LeaveToSuccess(std::exchange(beGameSuccessPop, false));
}
