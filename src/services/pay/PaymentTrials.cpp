// Payment: trial purchases for developers, on items that only a test configuration has.

#include "engine/core/Log.h"
#include "framework/base/WDebug.h"
#include "services/pay/LPayLogicManager.h"
#include "services/pay/LPayment.h"
#include "services/pay/Payment.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"

namespace {

constexpr int kUpgradedItem = 100;
constexpr int kLevelByCharge = 2;
constexpr int kLevelByAuto = 3;
constexpr int kMaxedItem = 103;
constexpr int kMaxedLevel = 5;
constexpr int kLargeChargeId = 999;
// Added by OnLargeChargeResult itself. It equals the charge id in value only, and the two can
// change apart.
constexpr int kLargeChargeDiamonds = 999;

/// `deal` names what was tried, and `success` opens the line if it was free or charged.
std::string Describe(const PayResult& result, int amount, PayType payType, std::string_view deal,
                     std::string_view success) {
    // Tested first, because an unpaid result may come with -1 for both numbers, which would
    // otherwise land in the default case.
    if (!result.IsPaid()) {
        return fmt::format("{}失败 : {}", deal, result.message);
    }
    // The meaning of `amount` follows the pay type: it is left out for a free deal, is what was
    // spent for coins, diamonds and materials, and is the charge id in the default case.
    switch (payType) {
        case PayType::无:
            return fmt::format("{}，本次{}免费", success, deal);
        case PayType::金币:
            // This line and the next two have fixed wording, without `deal` or `success`. An
            // amount of 300 ends this one with "金币 300".
            return fmt::format("购买成功，本次购买使用了金币 {}", amount);
        case PayType::钻石:
            return fmt::format("购买成功，本次购买使用了钻石 : {}", amount);
        case PayType::材料:
            return fmt::format("购买成功，本次升级使用了材料升级 : {}", amount);
        // Takes 计费点 and also any number outside the enum, which the cast from int lets through.
        default:
            return fmt::format("{}，本次调用的计费点为 : {}", success, amount);
    }
}

void OnBuyResult(const PayResult& result, int amount, int payType) {
    // PayCallback carries the pay type as an int, so it is cast back here: 2 becomes 钻石.
    WDebug::WLog(Describe(result, amount, static_cast<PayType>(payType), "购买", "购买成功"));
}

void OnUpgradeResult(const PayResult& result, int amount, int payType) {
    WDebug::WLog(Describe(result, amount, static_cast<PayType>(payType), "升级", "升级成功"));
}

void OnQuicUpgradeResult(const PayResult& result, int amount, int payType) {
    WDebug::WLog(Describe(result, amount, static_cast<PayType>(payType), "一键满级", "升级成功"));
}

void OnLargeChargeResult(const PayResult& result, int, int) {
    if (result.IsPaid()) {
        // The diamonds are granted by this callback, and only for a paid charge.
        LItemManager::Instance().AddItem(Constants::DIAMOND, kLargeChargeDiamonds);
    }
    Log::Write(result.IsPaid() ? LogLevel::Info : LogLevel::Error,
               fmt::format("购买大额计费点{}", result.IsPaid() ? "成功" : "失败"));
}

}  // namespace

// Whatever the caller passes, the trial is for item 100 and level 2, and OnUpgradeResult logs the
// outcome.
void Payment::CallUpgradeItemCharge(int, int, PayCallback, const std::optional<LogData>&) {
    LPayment::Instance()->StartUpgarde(kUpgradedItem, kLevelByCharge, OnUpgradeResult,
                                       LogData::Get(LPayReason::升级物品, kUpgradedItem, kLevelByCharge));
}

void Payment::CallBuyItemAuto(int itemId) {
    // Goes straight to LPayLogicManager, without LPayment in between.
    LPayLogicManager::dealBuy(nullptr, itemId, 1, false, OnBuyResult, true);
}

void Payment::CallUpgradeItemAuto() {
    LPayLogicManager::dealUpgrade(nullptr, kUpgradedItem, kLevelByAuto, OnUpgradeResult, true);
}

void Payment::CallQuickUpgradeItemAuto() {
    LPayLogicManager::dealQuickUpgrade(nullptr, kMaxedItem, kMaxedLevel, OnQuicUpgradeResult, true);
}

void Payment::AboutLargeCharge() {
    const bool exists = LPayment::Instance()->HasLargeCharge();
    Log::Info("{}大额计费点", exists ? "存在" : "不存在");
    if (exists) {
        LPayment::Instance()->StartLargePayment(kLargeChargeId, OnLargeChargeResult,
                                                LogData::Get(LPayReason::购买物品, -1, -1), "CHANNEL");
    }
}
