#pragma once

#include "services/pay/LPayItem.h"
#include "services/pay/PayResult.h"

/// Pays for an option with fragments, coins or diamonds where it can, and otherwise with real money.
class LPayLogicManager {
public:
    static void dealBuy(const LPayItem* payItem, int itemId, int buyCount, bool needCheckConfirm, PayCallback callback,
                        bool checkMonth);
    static void dealUpgrade(const LPayItem* payItem, int itemId, int toLevel, PayCallback callback, bool checkMonth);
    static void dealQuickUpgrade(const LPayItem* payItem, int itemId, int maxLevel, PayCallback callback,
                                 bool checkMonth);
};
