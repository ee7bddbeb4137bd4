/*
 * Hands the monthly card's charge ids to LMonthGiftManager, then keeps the awards, texts and
 * prices of one operator and tier in force for the screens to read. A timer started in Start runs
 * SelectAwards, which copies one entry of the content tables into the plain fields and takes the
 * price range from a server parameter. LMonthGiftManager calls back through three static
 * functions: one pays out the award and two open the question panels. The payout uses the copied
 * fields, not the tables, so it gives what the last selection left there.
 */
#include "shop/rewards/MonthGiftManager.h"

#include "engine/core/Strings.h"
#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"
#include "framework/ui/UiMgr.h"
#include "services/pay/LMonthGiftManager.h"
#include "services/pay/PaymentConfig.h"
#include "services/sdk/LBaseData.h"
#include "shop/gifts/PanelGiftNoNormal.h"
#include "shop/rewards/MonthPanels.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"

RECORD(MonthAward, FIELDS(firstAwardCount, normalAwardCount));
REGISTER(MonthGiftManager, Component,
         FIELDS(coinAwardOfCU, diaAwardOfCU, titleOfCU, moneyOfCU, coinTitalOfCU, diaTitalOfCU, yuanJiaOfCU, btnImgOfCU,
                coinAwardOfCM, diaAwardOfCM, titleOfCM, moneyOfCM, coinTitalOfCM, diaTitalOfCM, yuanJiaOfCM,
                btnImgOfCM),
         STATE(self, diamond, coin, title, money, coinTotal, diamondTotal, yuanjia, MonthRange),
         CALLS(isMonthCharge, SelectAwards));

namespace {

constexpr float kSelectAfterSeconds = 1.0f;
constexpr int kMobileTier = 0;

/// The entry of a tier; past the end of a table the last one, as the card's charge id is chosen.
template <class T>
T AtTier(const List<T>& table, int tier) {
    // This test has to come first: on an empty table the upper bound below would be -1, and
    // std::clamp is undefined when its bounds cross. With three entries, tier 5 reads index 2 and
    // tier -1 reads index 0.
    if (table.empty()) {
        return T{};
    }
    return table[std::clamp(tier, 0, table.Count() - 1)];
}

/// "10,20" as the two ends of the range; nothing unless both are whole numbers.
std::optional<List<int>> ParseRange(const std::string& text) {
    const List<std::string> parts = Split(text, ",");
    // "10" has one part and yields nothing, "10,x" fails at the second number, and "10,20,30"
    // gives 10 and 20 because later parts are not looked at.
    if (parts.Count() < 2) {
        return std::nullopt;
    }
    const std::optional<int> low = ParseInt(Trim(parts[0]));
    const std::optional<int> high = ParseInt(Trim(parts[1]));
    if (!low || !high) {
        return std::nullopt;
    }
    return List<int>{*low, *high};
}

}  // namespace

void MonthGiftManager::OnLoaded(const Json& source) {
    // A table shorter than the operator's charge ids would leave a tier that the server may name without awards.
    const std::size_t unicomTiers = std::size(kUnicomChargeIds);
    // The four tables checked here are awards, titles and prices. The totals, the yuanJia numbers
    // and the button images are not checked, so a short one repeats its last entry through AtTier
    // and an empty one gives 0 or a default Sprite.
    const bool isUnicomWhole = coinAwardOfCU.size() == unicomTiers && diaAwardOfCU.size() == unicomTiers &&
                               titleOfCU.size() == unicomTiers && moneyOfCU.size() == unicomTiers;
    const bool isMobileWhole =
        !coinAwardOfCM.empty() && !diaAwardOfCM.empty() && !titleOfCM.empty() && !moneyOfCM.empty();
    if (!isUnicomWhole || !isMobileWhole) {
        source.Fail("the monthly card needs awards, titles and prices for three Unicom tiers and one Mobile tier");
    }
}

void MonthGiftManager::OnCreate() {
    self = this;
    Owner().KeepAcrossScenes();
}

void MonthGiftManager::Start() {
    // The charge ids go in before Initialize, so LMonthGiftManager already holds them when it is
    // given the callbacks.
    LMonthGiftManager::SetMonthGiftChargeId(MonthGiftTypeEnum::移动, kMobileChargeId);
    LMonthGiftManager::SetMonthGiftChargeId(MonthGiftTypeEnum::联通,
                                            List<int>(std::begin(kUnicomChargeIds), std::end(kUnicomChargeIds)));
    LMonthGiftManager::Initialize(OnReward, OnOffer);
    // Until this timer fires the fields hold their defaults: award counts and prices of 0, and a
    // MonthRange of 0 to 0.
    After(kSelectAfterSeconds, [this] { SelectAwards(); });
    LMonthGiftManager::Register_CancelMontyCharge_ConfirmOriCharge_Callback(OnAskOriCharge);
}

bool MonthGiftManager::IsUnicom() {
    return LMonthGiftManager::MonthGiftType() == MonthGiftTypeEnum::联通;
}

void MonthGiftManager::SelectAwards() {
    SelectAwardsOf(LMonthGiftManager::MonthGiftType());
}

void MonthGiftManager::SelectAwardsOf(MonthGiftTypeEnum type) {
    const bool isUnicom = type == MonthGiftTypeEnum::联通;
    // For any other type the fields below keep what an earlier selection put there. For a CU card,
    // tier 1 takes the second entry of all eight CU tables, so entries at the same position belong
    // together.
    if (isUnicom || type == MonthGiftTypeEnum::移动) {
        const int tier = isUnicom ? LMonthGiftManager::MonthGiftPriceUse() : kMobileTier;
        coin = AtTier(isUnicom ? coinAwardOfCU : coinAwardOfCM, tier);
        diamond = AtTier(isUnicom ? diaAwardOfCU : diaAwardOfCM, tier);
        title = AtTier(isUnicom ? titleOfCU : titleOfCM, tier);
        money = AtTier(isUnicom ? moneyOfCU : moneyOfCM, tier);
        coinTotal = AtTier(isUnicom ? coinTitalOfCU : coinTitalOfCM, tier);
        diamondTotal = AtTier(isUnicom ? diaTitalOfCU : diaTitalOfCM, tier);
        yuanjia = AtTier(isUnicom ? yuanJiaOfCU : yuanJiaOfCM, tier);
        btnImg = AtTier(isUnicom ? btnImgOfCU : btnImgOfCM, tier);
    }
    // This part runs whatever the type is. An empty or malformed parameter leaves the previous
    // MonthRange in place.
    const std::string range = LBaseData::GetServerParamS("monthGiftPriceRange", "");
    if (!range.empty()) {
        if (const std::optional<List<int>> ends = ParseRange(range)) {
            MonthRange = *ends;
        }
    }
}

bool MonthGiftManager::isMonthCharge(int chargeID) const {
    const LChargeItem* charge = PaymentConfig::GetCharge(chargeID);
    // An unknown id gives false. With a range of 10 to 20, prices of 10 and 20 pass while 9 and 21
    // do not. Both indexes need MonthRange to have two entries, which ParseRange ensures for what
    // it returns.
    return charge && charge->money >= MonthRange[0] && charge->money <= MonthRange[1];
}

/// Static, because the card is paid for even when the screen that sold it is gone.
void MonthGiftManager::OnReward(bool success, bool isBuy) {
    // A failed purchase or claim changes nothing: no panel closes and no item is added.
    if (!success) {
        return;
    }
    if (UiMgr::self->IsPanelOpen(MonthPanel::kPanelName)) {
        UiMgr::self->HidePanel(MonthPanel::kPanelName);
    } else if (PanelGiftNoNormal::self && PanelGiftNoNormal::self->Owner().IsActive()) {
        PanelGiftNoNormal::self->Owner().Hide();
    }
    // It is a named local because the two references below may bind to it, so it has to live until
    // the AddItem calls are done.
    const MonthAward none;
    const MonthAward& diamonds = self ? self->diamond : none;
    const MonthAward& coins = self ? self->coin : none;
    LItemManager& items = LItemManager::Instance();
    // isBuy picks the column: with counts of 50 and 5, a purchase adds 50 and a daily claim adds
    // 5.
    items.AddItem(Constants::DIAMOND, isBuy ? diamonds.firstAwardCount : diamonds.normalAwardCount);
    items.AddItem(Constants::COIN, isBuy ? coins.firstAwardCount : coins.normalAwardCount);
    UiMgr::Toast("领取成功！");
}

void MonthGiftManager::OnOffer(const MonthGiftCallbackParam& param) {
    WDebug::WLog(fmt::format("是否是礼包计费点{}_{}", param.isGiftCharge, param.chargeId));
    // A gift charge point is accepted at once, without asking the player.
    if (param.isGiftCharge) {
        param.OnPlayerCallback(true);
        return;
    }
    // The lambda holds its own copy of param, so it does not depend on the caller's object. It has
    // to fill giftParam before the panel's OnOpened reads the title from it.
    UiMgr::self->OpenPanel(PanelMonthGift::kPanelName, [param] { PanelMonthGift::giftParam = param; });
}

void MonthGiftManager::OnAskOriCharge(const MonthGiftCallOriChargeParam& param) {
    UiMgr::self->OpenPanel(PanelMonthTips::kPanelName, [param] { PanelMonthTips::curMonthCallBack = param; });
}
