/*
 * Settles a buy or upgrade request with the first price that works: fragments, then coins or
 * diamonds, then real money through LPayment. The public methods fill a Request, Begin adds the
 * option, and dealPay picks the price. A money purchase passes through dealPay twice, first to
 * start the charge and then from OnPayResult with force set, to report it. In between, the request
 * waits in the single slot behind _request(). Rewards for the other prices are given here, those
 * for money by LPayment.
 */
#include "services/pay/LPayLogicManager.h"

#include <utility>

#include "engine/core/Strings.h"
#include "services/pay/LPayment.h"
#include "services/pay/LPaymentConfigManager.h"
#include "services/pay/LPaymentSDK.h"
#include "services/sdk/LTarvel.h"
#include "state/items/LItemManager.h"

namespace {

// Fills the amount and the type of an answer when nothing was paid, and the charge id when the
// runner has no SDK.
constexpr int kNothing = -1;

const char* DealName(DealPayReason reason) {
    switch (reason) {
        case DealPayReason::升级:
            return "升级";
        case DealPayReason::购买:
            return "购买";
        case DealPayReason::一键满级:
            return "一键满级";
    }
    return "";
}

/// Coins come before diamonds; none when the option asks for neither.
std::optional<LPayLogicManager::CurrencyPrice> CurrencyPriceOf(const LPayItem& option) {
    // One currency is chosen, not both. An option with 300 coins and 20 diamonds yields item 2 and
    // 300, and if the coins cannot be taken the diamonds are not tried: dealPay goes on to real
    // money.
    if (option.priceInCoin > 0) {
        return LPayLogicManager::CurrencyPrice{2, option.priceInCoin, "金币", PayType::金币};
    }
    if (option.priceInDiamond > 0) {
        return LPayLogicManager::CurrencyPrice{1, option.priceInDiamond, "钻石", PayType::钻石};
    }
    return std::nullopt;
}

// Takes the amount spent as a positive number and reports it as a loss, so 3 becomes -3. Without
// an SDK or its interface the local store alone has changed.
void TellGame(int itemId, int count) {
    if (const Ref<LTarvel> sdk = LTarvel::Instance(); sdk && sdk->mInf) {
        sdk->mInf->ChangeItemCount(itemId, -count, true);
    }
}

void Answer(const PayCallback& callback, const PayResult& result, int amount, PayType type) {
    if (callback) {
        callback(result, amount, static_cast<int>(type));
    }
}

}  // namespace

void LPayLogicManager::dealBuy(const LPayItem* payItem, int itemId, int buyCount, bool needCheckConfirm,
                               PayCallback callback, bool checkMonth) {
    dealBuy(payItem, itemId, buyCount, LogData::kTopPage, needCheckConfirm, std::move(callback), checkMonth);
}

void LPayLogicManager::dealBuy(const LPayItem* payItem, int itemId, int buyCount, int pageId, bool needCheckConfirm,
                               PayCallback callback, bool checkMonth) {
    const Ref<LPayment> runner = LPayment::Instance();
    // dealPay overwrites the saved request, which the answer to the running charge still needs. A
    // busy runner is therefore reported here, before Begin is reached.
    if (runner && !runner->IsCanPay()) {
        const int running = runner->paySDK ? runner->paySDK->curChargeId : kNothing;
        Answer(callback,
               {PayResultCode::计费中, fmt::format("当前有其他计费点正在调用中，调用的计费点为：{}", running)},
               kNothing, static_cast<PayType>(kNothing));
        return;
    }
    Begin(payItem,
          {._itemId = itemId,
           ._buyCount = buyCount,
           ._reason = DealPayReason::购买,
           ._logData = LogData::Get(LPayReason::购买物品, itemId, buyCount, pageId),
           ._callback = std::move(callback),
           ._needCheckConfirm = needCheckConfirm,
           .checkMonth = checkMonth},
          kNothing);
}

void LPayLogicManager::dealUpgrade(const LPayItem* payItem, int itemId, int toLevel, PayCallback callback,
                                   bool checkMonth) {
    dealUpgrade(payItem, itemId, toLevel, LogData::kTopPage, std::move(callback), checkMonth);
}

void LPayLogicManager::dealUpgrade(const LPayItem* payItem, int itemId, int toLevel, int pageId, PayCallback callback,
                                   bool checkMonth) {
    Upgrade(payItem, itemId, toLevel, pageId, DealPayReason::升级, std::move(callback), checkMonth);
}

void LPayLogicManager::dealQuickUpgrade(const LPayItem* payItem, int itemId, int maxLevel, PayCallback callback,
                                        bool checkMonth) {
    dealQuickUpgrade(payItem, itemId, maxLevel, LogData::kTopPage, std::move(callback), checkMonth);
}

void LPayLogicManager::dealQuickUpgrade(const LPayItem* payItem, int itemId, int maxLevel, int pageId,
                                        PayCallback callback, bool checkMonth) {
    Upgrade(payItem, itemId, maxLevel, pageId, DealPayReason::一键满级, std::move(callback), checkMonth);
}

// The level travels in _buyCount, because the option is looked up by item, count and reason. Both
// kinds of upgrade are logged under the same reason.
void LPayLogicManager::Upgrade(const LPayItem* payItem, int itemId, int level, int pageId, DealPayReason reason,
                               PayCallback callback, bool checkMonth) {
    Begin(payItem,
          {._itemId = itemId,
           ._buyCount = level,
           ._reason = reason,
           ._logData = LogData::Get(LPayReason::升级物品, itemId, level, pageId),
           ._callback = std::move(callback),
           ._needCheckConfirm = true,
           .checkMonth = checkMonth},
          1);
}

void LPayLogicManager::Begin(const LPayItem* payItem, Request request, int param1) {
    if (!payItem) {
        payItem = LPaymentConfigManager::GetPayConfigItem(request._itemId, request._buyCount, request._reason, false);
    }
    // The option is copied, so the caller's pointer need not outlive this call, although a money
    // answer may come much later. If the lookup found nothing, _payItem stays empty and dealPay
    // reports the missing price.
    if (payItem) {
        request._payItem = *payItem;
    }
    dealPay(std::move(request), false, param1);
}

// One slot is enough for one request at a time. It is needed because OnPayResult is a static
// function that carries no request of its own. The slot is not cleared after an answer, since
// LPayment may follow a failure with a late success for the same purchase.
LPayLogicManager::Request& LPayLogicManager::_request() {
    static Request request;
    return request;
}

void LPayLogicManager::dealPay(Request request, bool force, int param1) {
    if (!request._payItem) {
        LPayment::AnswerNoPrice(request._callback, request._itemId, request._buyCount, request._reason);
        return;
    }
    // Saved before any price is tried, because the runner may answer before StartPayment returns.
    // It is a copy, as the option below refers into `request`.
    _request() = request;
    const LPayItem& option = *request._payItem;
    PayResult result{PayResultCode::计费成功, ""};
    int amount = 0;
    PayType type = PayType::无;
    // LPayment has granted the rewards by now, so giving them below would grant them twice. A
    // param1 of 12 is answered as "计费点12支付成功" with the numbers 12 and PayType::计费点.
    if (force) {
        result.message = fmt::format("计费点{}支付成功", param1);
        Answer(request._callback, result, param1, PayType::计费点);
        return;
    }
    if (PayWithFragments(request, result)) {
        type = PayType::材料;
    } else if (const std::optional<CurrencyPrice> price = CurrencyPriceOf(option)) {
        // Coins or diamonds that cannot be taken lead to a real charge, whose answer arrives
        // through OnPayResult. Hence the return without a reward or an answer here.
        if (!PayWithCurrency(request, *price, result)) {
            PayWithMoney(request);
            return;
        }
        amount = price->amount;
        type = price->type;
    } else if (option.priceInRMB > 0) {
        PayWithMoney(request);
        return;
    } else if (!option.priceInFragments.empty()) {
        return;  // the fragments were short and there is no other price
    } else {
        result.message = std::string("免费") + DealName(request._reason);
    }
    // The rewards come before the answer, so the callback already finds them in the store.
    option.GiveReward();
    Answer(request._callback, result, amount, type);
}

bool LPayLogicManager::PayWithFragments(const Request& request, PayResult& result) {
    const List<LItem>& prices = request._payItem->priceInFragments;
    if (prices.empty()) {
        return false;
    }
    LItemManager& store = LItemManager::Instance();
    // The whole list is checked before anything is taken, so a shortage costs nothing. With a
    // price of 3 A and 2 B and a stock of 5 A and 1 B, this returns false and all 5 A remain.
    for (const LItem& price : prices) {
        const LItem* held = store.GetItem(price.itemId);
        if (!held || held->Count() < price.Count()) {
            return false;
        }
    }
    List<std::string> used;
    for (const LItem& price : prices) {
        store.UseItem(price.itemId, price.Count(), request._logData);
        TellGame(price.itemId, price.Count());
        used.push_back(fmt::format("{}*{}", store.GetItem(price.itemId)->name, price.Count()));
    }
    result.message = "成功使用材料:[" + Join(used, ",") + "]";
    return true;
}

bool LPayLogicManager::PayWithCurrency(const Request& request, const CurrencyPrice& price, PayResult& result) {
    // The game is told after the store has agreed, so a refusal leaves both sides as they were.
    if (!LItemManager::Instance().UseItem(price.itemId, price.amount, request._logData)) {
        return false;
    }
    TellGame(price.itemId, price.amount);
    result.message = fmt::format("消耗{}*{}", price.name, price.amount);
    return true;
}

void LPayLogicManager::PayWithMoney(const Request& request) {
    const Ref<LPayment> runner = LPayment::Instance();
    if (!runner) {
        Answer(request._callback, {PayResultCode::计费失败, "计费失败"}, kNothing, static_cast<PayType>(kNothing));
        return;
    }
    const bool isBuy = request._reason == DealPayReason::购买;
    // The runner looks the option up again by itself, so an upgrade with a money price must pass
    // its own reason to find the same one.
    if (request._payItem->priceInRMB > 0 && !isBuy) {
        runner->StartPayment(request._itemId, request._buyCount, request._reason, true, OnPayResult, request._logData,
                             true);
        return;
    }
    runner->StartPayment(request._itemId, request._buyCount, DealPayReason::购买, request._needCheckConfirm,
                         OnPayResult, request._logData, request.checkMonth);
}

void LPayLogicManager::OnPayResult(const PayResult& result, int param1, int param2) {
    // A copy, because the callback may start another purchase and so replace the saved request
    // while it is still running.
    Request request = _request();
    if (result.IsPaid()) {
        dealPay(std::move(request), true, param1);
    } else if (request._callback) {
        request._callback(result, param1, param2);
    }
}
