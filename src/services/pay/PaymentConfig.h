#pragma once

#include <string>

#include "services/pay/LPaymentConfigManager.h"

/// Looks up prices, and grants rewards by item id.
class PaymentConfig {
public:
    /// Null if there is no such option. `isBuy` asks for exactly that count.
    static const LPayItem* GetPayConfigItem(int itemId, int count, DealPayReason reason, bool isBuy);
    static const LPayItem* GetPayConfigItem(int itemId, DealPayReason reason);
    static const LPayConfigItem* GetPayConfig(int itemId);
    static const LChargeItem* GetCharge(int chargeId);

    /// Grants what one pack holds, whatever the count. With `buy`, packs of coins and diamonds give nothing.
    static void GetItemGift(int itemId, int count, bool buy);

    /// Grants a reward and answers its name, which is empty if nothing was given.
    static std::string GetItemBuyBack(int itemId, int num);
};
