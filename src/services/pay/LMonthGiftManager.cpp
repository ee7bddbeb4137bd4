#include "services/pay/LMonthGiftManager.h"

#include "engine/platform/DateTime.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "framework/base/WDebug.h"
#include "services/bridge/ServerAnswer.h"
#include "services/channels/LChannelID.h"
#include "services/log/LLog.h"
#include "services/pay/LPayment.h"
#include "services/pay/LPaymentSDK.h"
#include "services/sdk/LBaseData.h"
#include "services/sdk/LSDKInf.h"
#include "services/sdk/LTarvel.h"
#include "state/storage/LPlayerUtils.h"

ENUM(MonthGiftTypeEnum, 无, 电信, 联通, 移动);
ENUM(MonthGiftStatusType, 未订购, 可领取, 已领取);
RECORD(LMonthGiftManager, CALLS(MonthGiftType, MonthGiftStatus, GetHasMonthGift, GetMonthGiftGetTimes),
       CALL_AS("OnBuyMonthGiftButtonClick", [] { LMonthGiftManager::OnBuyMonthGiftButtonClick(); }));

namespace {

// Each stored key starts with the operator's name.
constexpr const char* kAwardCount = "monty_gift_get_total_count";
constexpr const char* kPriceTier = "__month_gift_price_type_";
constexpr const char* kServerStatus = "_monty_vip_values__";
constexpr const char* kLastAwardDay = "monty_gift_last_get_day";

constexpr int kNone = -1;
constexpr int kAwardsInAPeriod = 31;
constexpr int kSubscribed = 1;
constexpr int kSubscriptionEnded = 2;
constexpr int kCardItemId = -111;  // in reason records

std::string Key(std::string_view suffix, MonthGiftTypeEnum type = LMonthGiftManager::MonthGiftType()) {
    return fmt::format("{}{}", TextOf(type), suffix);
}

std::string TakenToday() {
    const DateTime today = DateTime::Now();
    return fmt::format("monty_gift_set_get_day{}_{}_{}", today.Year(), today.Month(), today.Day());
}

/// These two operators' cards run until the server says otherwise, and the server decides whether they are sold.
bool IsRunByServer(MonthGiftTypeEnum type) {
    return type == MonthGiftTypeEnum::联通 || type == MonthGiftTypeEnum::移动;
}

bool IsHeld(MonthGiftTypeEnum type) {
    const int awards = LPlayerUtils::GetInt(Key(kAwardCount, type), kNone);
    if (awards >= 1 && (IsRunByServer(type) || awards < kAwardsInAPeriod)) {
        return true;
    }
    const bool isRenewed = LPayment::Instance()->paySDK->MonthlyStatus();
    if (isRenewed) {
        LMonthGiftManager::SetMonthGiftHasGetTimes(type, 0);
    }
    return isRenewed;
}

void RecordAward() {
    const MonthGiftTypeEnum type = LMonthGiftManager::MonthGiftType();
    LMonthGiftManager::SetMonthGiftHasGetTimes(type, std::max(LPlayerUtils::GetInt(Key(kAwardCount, type)), 0) + 1);
    LPlayerUtils::Save(Key(kLastAwardDay, type), DateTime::Now().ToString("MM/dd/yyyy"));
    LPlayerUtils::Save(Key(TakenToday(), type), 1);
}

void OnValidated(bool /*isValid*/, const std::string& data) {
    Log::Info("OnGotValidateVIPStatusData:{}", data);
    if (ServerAnswer(data).Int("status") == kSubscriptionEnded) {
        LMonthGiftManager::SetAlreadyBuyMontyGiftPriceType(kNone);
        LMonthGiftManager::SetVIPStatusFromServer(kSubscriptionEnded);
    }
}

void ShowTip(const std::string& tip) {
    if (LTarvel::Instance()->mInf) {
        LTarvel::Instance()->mInf->ShowAlertTip(tip);
    }
}

/// Answers whether it was added.
template <class T>
bool AddOnce(List<Ref<T>>& elements, Ref<T> element) {
    const bool isNew = element && !elements.Contains(element);
    if (isNew) {
        elements.Add(element);
    }
    return isNew;
}

template <class T>
void DropDestroyed(List<Ref<T>>& elements) {
    elements.RemoveIf([](const Ref<T>& element) { return !element; });
}

}  // namespace

void LMonthGiftManager::Forget() {
    chargeIdMaps.clear();
    OnMonthGiftRewardCallback = nullptr;
    OnMonthGiftUIShowCallback = nullptr;
    mCallOriChargeCallback = nullptr;
    monthGiftBtns.clear();
    monthGiftBtnTexts.clear();
}

void LMonthGiftManager::Initialize(RewardCallback rewardCallback, OfferCallback uiShowCallback) {
    OnMonthGiftRewardCallback = std::move(rewardCallback);
    OnMonthGiftUIShowCallback = std::move(uiShowCallback);
    if (GetIsMonthGiftHasBuy()) {
        LTarvel::Instance()->ValidateVIPStatus(OnValidated);
    }
}

void LMonthGiftManager::Register_CancelMontyCharge_ConfirmOriCharge_Callback(OriChargeCallback callback) {
    mCallOriChargeCallback = std::move(callback);
}

void LMonthGiftManager::SetMonthGiftChargeId(MonthGiftTypeEnum type, int chargeId) {
    chargeIdMaps[type].Add(chargeId);
}

void LMonthGiftManager::SetMonthGiftChargeId(MonthGiftTypeEnum type, List<int> chargeIds) {
    chargeIdMaps[type] = std::move(chargeIds);
}

int LMonthGiftManager::GetMonthGiftChargeId(MonthGiftTypeEnum type, int index) {
    const int tier = index < 0 ? MonthGiftPriceUse() : index;
    const List<int>& chargeIds = chargeIdMaps[type];
    return chargeIds.empty() ? kNone : chargeIds[std::min(tier, chargeIds.Count() - 1)];
}

bool LMonthGiftManager::IsMonthGiftCharge(int chargeId) {
    return std::ranges::any_of(chargeIdMaps, [&](const auto& entry) { return entry.second.Contains(chargeId); });
}

MonthGiftTypeEnum LMonthGiftManager::MonthGiftType() {
    // An operator's own store sells no card of another.
    PaymentSDK& sim = *LPayment::Instance()->paySDK;
    if (sim.IsCTCard() && !LChannelID::IsCM() && !LChannelID::IsCU() && !LChannelID::IsCMMM()) {
        return MonthGiftTypeEnum::电信;
    }
    if (sim.IsCUCard() && !LChannelID::IsCM() && !LChannelID::IsCT() && !LChannelID::IsCMMM()) {
        return MonthGiftTypeEnum::联通;
    }
    if (sim.IsCMCard() && !LChannelID::IsCT() && !LChannelID::IsCU() && !LChannelID::IsCMMM()) {
        return MonthGiftTypeEnum::移动;
    }
    return MonthGiftTypeEnum::无;
}

MonthGiftStatusType LMonthGiftManager::MonthGiftStatus() {
    const MonthGiftTypeEnum type = MonthGiftType();
    if (!IsHeld(type)) {
        return MonthGiftStatusType::未订购;
    }
    if (AlreadyBuyMontyGiftPriceType() < 0) {
        LLog::d("本地判断为已订购，经过服务器验证改成未订购");
        return MonthGiftStatusType::未订购;
    }
    return LPlayerUtils::GetInt(Key(TakenToday(), type)) == 1 ? MonthGiftStatusType::已领取
                                                              : MonthGiftStatusType::可领取;
}

bool LMonthGiftManager::GetIsMonthGiftHasBuy() {
    return MonthGiftStatus() != MonthGiftStatusType::未订购;
}

bool LMonthGiftManager::GetHasMonthGift() {
    const MonthGiftTypeEnum type = MonthGiftType();
    if (type == MonthGiftTypeEnum::无) {
        return false;
    }
    if (IsRunByServer(type) && !LBaseData::GetServerParamB("IsShowCMMonthlyGift", false) && !GetIsMonthGiftHasBuy()) {
        return false;
    }
    return GetMonthGiftChargeId(type, kCurrentTier) > 0;
}

int LMonthGiftManager::MonthGiftPriceUse() {
    if (GetIsMonthGiftHasBuy()) {
        return AlreadyBuyMontyGiftPriceType();
    }
    return std::max(LBaseData::GetServerParamI("MonthGiftPriceUse", kNone), 0);
}

int LMonthGiftManager::AlreadyBuyMontyGiftPriceType() {
    return LPlayerUtils::GetInt(Key(kPriceTier), kNone);
}

void LMonthGiftManager::SetAlreadyBuyMontyGiftPriceType(int tier) {
    LPlayerUtils::Save(Key(kPriceTier), tier);
    if (tier < 0) {
        SetMonthGiftHasGetTimes(MonthGiftType(), kNone);
    }
}

int LMonthGiftManager::VIPStatusFromServer() {
    return LPlayerUtils::GetInt(Key(kServerStatus), kNone);
}

void LMonthGiftManager::SetVIPStatusFromServer(int status) {
    LPlayerUtils::Save(Key(kServerStatus), status);
}

int LMonthGiftManager::GetMonthGiftGetTimes() {
    const int awards = LPlayerUtils::GetInt(Key(kAwardCount), kNone);
    return awards == kNone && GetIsMonthGiftHasBuy() ? 0 : awards;
}

void LMonthGiftManager::SetMonthGiftHasGetTimes(MonthGiftTypeEnum type, int times) {
    LPlayerUtils::Save(Key(kAwardCount, type), times);
}

void LMonthGiftManager::OnBuyMonthGiftButtonClick(RewardCallback callback) {
    switch (MonthGiftStatus()) {
        case MonthGiftStatusType::未订购:
            Buy(callback);
            break;
        case MonthGiftStatusType::可领取:
            Report(true, false, callback);
            break;
        case MonthGiftStatusType::已领取:
            ShowTip("今天已经领取过了");
            Report(false, false, callback);
            break;
    }
}

void LMonthGiftManager::Buy(const RewardCallback& callback) {
    if (!LTarvel::Instance()->IsHaveInternet()) {
        ShowTip("网络未连接，无法进行购买");
        OnBought({PayResultCode::计费失败, "无网络连接"}, callback);
        return;
    }
    LPayment::Instance()->StartBuyCharge(
        GetMonthGiftChargeId(MonthGiftType(), kCurrentTier),
        [callback](const PayResult& result, int, int) { OnBought(result, callback); }, nullptr,
        LogData::Get(LPayReason::购买物品, kCardItemId, 1), true);
}

void LMonthGiftManager::OnBought(const PayResult& result, const RewardCallback& callback) {
    if (result.IsPaid()) {
        SetAlreadyBuyMontyGiftPriceType(MonthGiftPriceUse());
        SetVIPStatusFromServer(kSubscribed);
    }
    Report(result.IsPaid(), true, callback);
}

void LMonthGiftManager::Report(bool success, bool isBuy, const RewardCallback& callback) {
    if (OnMonthGiftRewardCallback) {
        if (success) {
            RecordAward();
            RefreshTexts();
        }
        // The caller may have a purchase waiting, which must go on whatever happens here.
        Faults::Guard("the monthly card's award", [&] { OnMonthGiftRewardCallback(success, isBuy); });
    }
    if (callback) {
        callback(success, isBuy);
    }
}

void LMonthGiftManager::CallGameMonthUI(const MonthGiftCallbackParam& param) {
    if (OnMonthGiftUIShowCallback) {
        OnMonthGiftUIShowCallback(param);
    }
}

void LMonthGiftManager::CallBuyOriChargeConfirm(MonthGiftTypeEnum type, const LChargeItem& oriCInfo,
                                                const LChargeItem& monthCInfo, ChoiceCallback callback) {
    if (mCallOriChargeCallback) {
        mCallOriChargeCallback({oriCInfo, monthCInfo, type, std::move(callback)});
    } else {
        callback(true);
    }
}

void LMonthGiftManager::AddMonthGiftUIText(Ref<Text> text) {
    if (AddOnce(monthGiftBtnTexts, text)) {
        RefreshTexts();
    }
}

void LMonthGiftManager::RemoveMonthGiftUIText(Ref<Text> text) {
    monthGiftBtnTexts.Remove(text);
}

void LMonthGiftManager::AddMonthGiftUIButton(Ref<Object> button) {
    if (AddOnce(monthGiftBtns, button)) {
        RefreshButtons();
    }
}

void LMonthGiftManager::RemoveMonthGiftUIButton(Ref<Object> button) {
    monthGiftBtns.Remove(button);
}

void LMonthGiftManager::RefreshTexts() {
    DropDestroyed(monthGiftBtnTexts);
    for (const Ref<Text>& text : monthGiftBtnTexts) {
        const MonthGiftStatusType status = MonthGiftStatus();
        text->SetText(status == MonthGiftStatusType::未订购 ? "立即订购" : TextOf(status));
    }
}

void LMonthGiftManager::RefreshButtons() {
    DropDestroyed(monthGiftBtns);
    for (const Ref<Object>& button : monthGiftBtns.Copy()) {
        button->SetActive(GetHasMonthGift());
    }
}
