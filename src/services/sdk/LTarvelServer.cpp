/*
 * Handles what the server sends through Java: package parameters, rewards, items to take away and
 * charge checks. Each handler gets one text, has SdkAnswers or ServerReward read it, and applies
 * the outcome to LBaseData, the item store or the game. The package answer fills the shared
 * LBaseData settings, which the lottery and validation checks consult later.
 */
#include <stdexcept>

#include "engine/core/Strings.h"
#include "services/bridge/ServerAnswer.h"
#include "services/channels/LChannelID.h"
#include "services/log/LLog.h"
#include "services/pay/LPayment.h"
#include "services/sdk/LBaseData.h"
#include "services/sdk/LTarvel.h"
#include "services/sdk/SdkAnswers.h"
#include "services/sdk/ServerReward.h"
#include "state/items/LItemManager.h"

// An empty answer ends here without raising the event. A status that is missing or below 1 stores
// nothing, yet the listeners are still told that the answer has come.
void LTarvel::onGotPackageListData(const std::string& data) {
    LLog::d("onGotPackageListData:" + data);
    if (data.empty()) {
        return;
    }
    const ServerAnswer answer(data);
    try {
        if (answer.Int("status") >= 1) {
            // The raw text is stored before the parameters are read. If one of them throws, this
            // text and the parameters read so far stay, and the event below is still raised.
            LBaseData::serverControlData = data;
            if (const Json* param = answer.Find("param")) {
                const bool isLogged = Branch::IsEditor() || LChannelID::IsTestChannel();
                SdkAnswers::ReadPackageParameters(*param,
                                                  {LBaseData::serverDynamicData, LBaseData::isNeedCurrencyConfirm,
                                                   LBaseData::isOpenChannelIcon, isLogged},
                                                  testParamKey, testParamValue);
            }
        }
    } catch (const std::runtime_error& error) {
        LLog::d(std::string("onGotPackageListData---") + error.what());
    }
    OnGotPackageListData.Raise();
}

bool LTarvel::IsShowLottery() {
    return LBaseData::GetServerParamB("ShowCjGifts", false);
}

bool LTarvel::IsForceValidateUIChannel() {
    return LChannelID::IsOppo() || LChannelID::Is4399() || LChannelID::IsHuawei() || LChannelID::IsVIVO();
}

// On the forced channels the server's "ShowBtUI" is not consulted at all; elsewhere the interface
// is used unless the server turns it off.
bool LTarvel::UseValidateUI() {
    return IsForceValidateUIChannel() || LBaseData::GetServerParamB("ShowBtUI", true);
}

void LTarvel::ParseReward(const List<std::string>& datas) {
    ServerReward::StoreTarget target(&Game());
    ShowTip(ServerReward::Grant(datas, target));
}

void LTarvel::giveUserReward(const std::string& data) {
    LLog::d("giveUserReward:" + data);
    const auto grant = [this](const List<std::string>& entries) { ParseReward(entries); };
    // ReadRewardAnswer calls the grant itself, so the items are given and the tip is shown before
    // the game hears of the reward. A refused answer never reaches mInf.
    if (SdkAnswers::ReadRewardAnswer(
            data, [this](const std::string& tip) { ShowTip(tip); }, grant) &&
        mInf) {
        mInf->OnGotServerItemReward(data);
    }
}

void LTarvel::reduceUserItems(const std::string& value) {
    LLog::d("reduceUserItems:" + value);
    const std::optional<ServerReward::Removal> removal = ServerReward::Removal::Read(value);
    if (!removal) {
        return;
    }
    LItemManager& items = LItemManager::Instance();
    // The tip appears only when the store reports that the removal went through.
    if (items.UseItem(removal->itemId, removal->count, std::nullopt)) {
        ShowTip(removal->Tip(items.GetItem(removal->itemId)->name));
    }
}

void LTarvel::BuyDiscount(int chargeId, BoolCallback onAnswer) {
    // The callback is captured by copy because the pay result can arrive after this method has
    // returned. Only whether it was paid is passed on; the two numbers are ignored.
    const auto onPayResult = [onAnswer](const PayResult& result, int, int) { onAnswer(result.IsPaid()); };
    LPayment::Instance()->StartBuyCharge(chargeId, Guarded(onPayResult), nullptr,
                                         LogData::Get(LPayReason::购买物品, -1, -1), true);
}

bool LTarvel::CheckChargeValidate(const std::string& validateStr) {
    // A target without a game is enough: the conditions read item counts and levels, which come
    // from the item store.
    ServerReward::StoreTarget store;
    return ServerReward::AllowsCharge(validateStr, store);
}

// The text has the form "conditions|argument|method". For example "1_5_0|42|done" calls the Java
// method "done" with "42" and the verdict on "1_5_0". With fewer than three parts there is no
// method to answer to, so it is only logged.
void LTarvel::IsCanDoCharge(const std::string& data) {
    const List<std::string> parts = Split(data, "|");
    if (parts.Count() < 3) {
        LLog::w("Ignored a charge check that cannot be read: " + data);
        return;
    }
    try {
        mJavaClass.Call(parts[2], parts[1], CheckChargeValidate(parts[0]));
    } catch (const JavaError& error) {
        LLog::e(error);
    }
}
