#pragma once

#include "services/log/LogData.h"
#include "services/pay/PayResult.h"

/// The game's door to purchases in real money.
class Payment {
public:
    static Payment& GetInstance();
    void CallBuyItemCharge(int itemId, PayCallback buyBack, int forItemId, int itemCount, LPayReason payReason,
                           bool needCheckConfirm);
    bool GetIsSpecialUser() const;
    bool GetIsPaying() const;
};
