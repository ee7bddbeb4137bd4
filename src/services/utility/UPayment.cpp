/*
 * Runs the utility library's purchases on the flow of LPayment. The Start methods translate the
 * callback and the log record into the base's types and hand over to it, while the remaining
 * methods supply the library's own charge table, confirmation dialog, page check, reward and
 * answer receiver. Instance should be used to reach the runner, since it also looks up the paySDK
 * that the currency check relies on.
 */
#include "services/utility/UPayment.h"

#include "engine/reflect/Register.h"
#include "engine/scene/World.h"
#include "engine/ui/Pointers.h"
#include "framework/utility/VeskoLog.h"
#include "framework/utility/panels/UPanelManager.h"
#include "services/utility/UDataSupport.h"
#include "services/utility/UJavaInterface.h"
#include "services/utility/ULogPageManager.h"
#include "services/utility/UPaymentConfigManager.h"
#include "services/utility/UPaymentSDK.h"
#include "services/utility/USDKUtils.h"

REGISTER(UPayment, LPayment);

namespace {

/// The panel of the control that the player pressed last, or the control itself outside a panel.
Ref<Object> PressedPanel() {
    // Nothing may be selected, for instance when code rather than a press started the purchase;
    // the result is then empty.
    const Ref<Object> pressed = Pointers::Selected();
    if (!pressed) {
        return nullptr;
    }
    const Ref<UVisualPanel> panel = pressed->GetInParents<UVisualPanel>();
    return panel ? Ref<Object>(&panel->Owner()) : pressed;
}

}  // namespace

Ref<UPayment> UPayment::Instance() {
    // The search runs only while no runner is cached, and a failed one is repeated on the next
    // call. paySDK is looked up just when a runner is found, and one already set is kept.
    if (!instance) {
        instance = World::First<UPayment>();
        if (instance && !instance->paySDK) {
            instance->paySDK = World::First<UPaymentSDK>();
        }
    }
    return instance;
}

void UPayment::OnDestroy() {
    // Only the cached runner clears the cache, so destroying another one does not lose it.
    if (instance == this) {
        instance = nullptr;
    }
}

void UPayment::StartPayment(int itemId, int count, UDealPayReason reason, bool needCheckConfirm, UPayCallback callback,
                            const UReason& logData) {
    LPayment::StartPayment(itemId, count, reason, needCheckConfirm, Adapt(std::move(callback)), Adapt(logData), false);
}

void UPayment::StartBuyCharge(int chargeId, UPayCallback callback, const LPayItem* payItem, const UReason& logData) {
    LPayment::StartBuyCharge(chargeId, Adapt(std::move(callback)), payItem, Adapt(logData), false);
}

void UPayment::StartLargePayment(int chargeId, UPayCallback onPayResult, const UReason& logData,
                                 const std::string& channel) {
    LPayment::StartLargePayment(chargeId, Adapt(std::move(onPayResult)), Adapt(logData), channel);
}

std::string UPayment::MissingPageTip(int pageId) {
    return fmt::format("当前触发计费点的UI上没有挂载ULogPage脚本,传给服务器的界面ID为：{}", pageId);
}

PayCallback UPayment::Adapt(UPayCallback callback) {
    // An empty callback stays empty, because a wrapper around it would look callable and throw
    // when called.
    if (!callback) {
        return nullptr;
    }
    return [callback](const PayResult& result, int chargeId, int payType) {
        // The code's number is carried over unchanged, so 1 reads as 计费成功 and 4 as 计费失败. The two
        // enums must keep the same numbers for the same results.
        callback({static_cast<UPayResultCode>(result.code), result.message}, chargeId, payType);
    };
}

LPayment::Reason UPayment::Adapt(const UReason& logData) {
    // A missing record stays missing and is not turned into one full of zeros, so the base can
    // still tell that none was given.
    if (!logData) {
        return std::nullopt;
    }
    return LogData{logData->pageName, logData->type, logData->forItemId, logData->itemCountOrLevel};
}

const LPayItem* UPayment::FindOption(int itemId, int count, DealPayReason reason) const {
    return UPaymentConfigManager::GetPayConfigItem(itemId, count, reason, false);
}

std::optional<LChargeItem> UPayment::FindCharge(int chargeId) const {
    const UChargeItem* config = UPaymentConfigManager::GetCharge(chargeId);
    if (!config) {
        return std::nullopt;
    }
    // The base gets its own copy in its own type, so later changes to it do not reach the charge
    // table.
    return LChargeItem{.cId = config->cId, .money = config->money, .desc = config->desc, .isGift = config->isGift};
}

void UPayment::Debug(const std::string& line) const {
    VeskoLog::Log(line);
}

void UPayment::ReportMissingRecord() const {
    USDKUtils::LogOnTestChannel("当前次调用计费没有传递日志数据不规范，请检查输出LOG！！！");
}

bool UPayment::IsForceValidateChannel() const {
    return USDKUtils::UChannelID::IsForceValidateUIChannel();
}

std::string UPayment::ItemName(int itemId) const {
    return UInnerDataManager::GetItemName(itemId);
}

// Without the game's bridge nobody could say yes, so the purchase is declined.
bool UPayment::AskCurrencyConfirm(int itemId, int count, bool needCheckConfirm, const LPayItem& option,
                                  ChoiceCallback answered) {
    const bool isCurrency = itemId == UConstants::COIN_ID || itemId == UConstants::DIAMOND_ID;
    // False means that no question was put and answered was not called; true means that the
    // decision is left to answered. The question needs all four: a check asked for, coins or
    // diamonds, an ordinary user and the server's switch. paySDK must be set before a currency
    // purchase gets here.
    if (!needCheckConfirm || !isCurrency || paySDK->IsSpecialUser() || !USDKUtils::UServerData::isNeedCurrencyConfirm) {
        return false;
    }
    if (!UDataSupport::Instance) {
        answered(false);
        return true;
    }
    // A price of 6 for 100 of an item named 金币 reads 是否花费6元购买金币100.
    const std::string question = fmt::format("是否花费{0}元购买{1}{2}", option.priceInRMB, ItemName(itemId), count);
    UDataSupport::Instance->ShowCurrencyConfirmDialog(itemId, count, option.chargeId, option.priceInRMB, question,
                                                      std::move(answered));
    return true;
}

void UPayment::BeforeCharge(const Reason& logData) {
    const Ref<Object> panel = PressedPanel();
    // Only gives a tip on a test channel and does not stop the charge. The panel that was pressed
    // must carry a ULogPage itself; if not, the tip names the record's page, or the top page when
    // there is no record.
    if (!panel || !panel->Get<ULogPage>()) {
        const int pageId = logData ? logData->pageName : ULogPageManager::Instance().TopPageId();
        USDKUtils::ShowTipsOnTestChannel(MissingPageTip(pageId));
    }
}

void UPayment::GrantOption(const LPayItem& option) const {
    UPayItem::GiveReward(option);
}

Ref<LJavaInterface> UPayment::Receiver() const {
    // Empty until a UJavaInterface has been created, and again after it is destroyed.
    return UJavaInterface::self;
}
