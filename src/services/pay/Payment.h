#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/log/LogData.h"
#include "services/pay/PayResult.h"

/// The game's door to purchases in real money, and to the rest of the payment SDK.
class Payment {
public:
    static Payment& GetInstance();

    /// Buys one of the item. `buyBack` hears of success only, when the option's rewards have been granted.
    /// With `needCheckConfirm` the monthly card may be offered first.
    void CallBuyItemCharge(int itemId, PayCallback buyBack, int forItemId, int itemCount, LPayReason payReason,
                           bool needCheckConfirm);

    /// Pays a charge point for one `forItemId`. `buyBack` hears of every outcome.
    void CallChargeId(int chargeId, int forItemId, std::function<void(PayResultCode)> buyBack);

    /// While a purchase runs, panels ignore clicks and the back key.
    bool GetIsPaying() const;
    bool GetIsSpecialUser() const;
    bool GetIsEnough(int itemId, int num) const;

    /// Without a network it turns on the mobile one, and gives that a moment to come up.
    void InitOperator(bool haveInternet);
    void SetMobileNet();
    void ExitGame();

    bool HaveMoreGame() const;
    void ShowMoreGame();
    std::string GetAbout() const;
    std::string GetHelp() const;
    bool IsOpenMusic() const;
    bool GetIsCTCard() const;
    bool GetIsCMCard() const;
    bool GetIsCUCard() const;

    float GetTotalPay() const;
    float GetTodayPay() const;
    int GetPaySuccessTimes(int chargeId) const;

    // Trial purchases for developers. Their outcome goes to the log.
    void CallUpgradeItemCharge(int itemId, int count, PayCallback upgradeBack, const std::optional<LogData>& logData);
    void CallBuyItemAuto(int itemId);
    void CallUpgradeItemAuto();
    void CallQuickUpgradeItemAuto();
    void AboutLargeCharge();
};
