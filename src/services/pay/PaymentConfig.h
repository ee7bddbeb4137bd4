#pragma once

#include <string>

#include "services/pay/LPayItem.h"

/// Looks up prices, and grants rewards by item id.
class PaymentConfig {
public:
    static const LPayItem* GetPayConfigItem(int itemId, int count, DealPayReason reason, bool isBuy);
    static std::string GetItemBuyBack(int itemId, int num);
};
