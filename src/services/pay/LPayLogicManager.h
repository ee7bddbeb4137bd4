#pragma once

#include <optional>

#include "services/log/LogData.h"
#include "services/pay/LPayItem.h"
#include "services/pay/PayResult.h"

/// Pays for an option with fragments, coins or diamonds where it can, and otherwise with real money. The answer's
/// numbers are the amount paid and the PayType. One request at a time: a new one replaces the last.
class LPayLogicManager {
public:
    /// A null `payItem` is looked up. Without a page, the spend is logged on the page at the top of the page stack.
    static void dealBuy(const LPayItem* payItem, int itemId, int buyCount, bool needCheckConfirm, PayCallback callback,
                        bool checkMonth);
    static void dealBuy(const LPayItem* payItem, int itemId, int buyCount, int pageId, bool needCheckConfirm,
                        PayCallback callback, bool checkMonth);
    static void dealUpgrade(const LPayItem* payItem, int itemId, int toLevel, PayCallback callback, bool checkMonth);
    static void dealUpgrade(const LPayItem* payItem, int itemId, int toLevel, int pageId, PayCallback callback,
                            bool checkMonth);
    static void dealQuickUpgrade(const LPayItem* payItem, int itemId, int maxLevel, PayCallback callback,
                                 bool checkMonth);
    static void dealQuickUpgrade(const LPayItem* payItem, int itemId, int maxLevel, int pageId, PayCallback callback,
                                 bool checkMonth);

    /// A price in coins or diamonds.
    struct CurrencyPrice {
        int itemId;
        int amount;
        const char* name;
        PayType type;
    };

private:
    /// The running request.
    struct Request {
        std::optional<LPayItem> _payItem;
        int _itemId = 0;
        int _buyCount = 0;
        DealPayReason _reason = DealPayReason::购买;
        std::optional<LogData> _logData;
        PayCallback _callback;
        bool _needCheckConfirm = false;
        bool checkMonth = false;
    };

    /// With `force` the runner has already charged `param1` and granted the rewards.
    static void dealPay(Request request, bool force, int param1);
    static void OnPayResult(const PayResult& result, int param1, int param2);

    /// Looks the option up when none is given.
    static void Begin(const LPayItem* payItem, Request request, int param1);
    static void Upgrade(const LPayItem* payItem, int itemId, int level, int pageId, DealPayReason reason,
                        PayCallback callback, bool checkMonth);
    static bool PayWithFragments(const Request& request, PayResult& result);
    static bool PayWithCurrency(const Request& request, const CurrencyPrice& price, PayResult& result);
    static void PayWithMoney(const Request& request);

    static Request& _request();
};
