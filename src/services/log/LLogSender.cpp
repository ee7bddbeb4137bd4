/*
 * Builds log records and hands them to a Java log class, one setter call for each field.
 * Initialize comes first: it asks for the log flags, subscribes to payments and item changes, and
 * finds the Java class on a device. After that, paid purchases and spent coins or diamonds reach
 * the matching send function by event, while the other logs are sent by direct call. All of them
 * end in SendLog. The virtual functions supply the network state, levels, names and prices, so a
 * subclass can change those sources without touching the records.
 */
#include "services/log/LLogSender.h"

#include "engine/core/Strings.h"
#include "services/bridge/ServerAnswer.h"
#include "services/log/LLog.h"
#include "services/pay/LPayment.h"
#include "services/sdk/LTarvel.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"

namespace {

/// Complains of a record that is incomplete, and stands in for one that is missing.
LogData Checked(const std::optional<LogData>& data, const std::string& what) {
    if (LogData::IsNullOrEmpty(data)) {
        LLog::w(what + " 的日志数据不规范，请检查输出LOG");
    }
    return data ? *data : LogData::Get(static_cast<LPayReason>(-1), -1, -1);
}

// Joins the type and the item into one text: type 1 and item 205 give "1_205".
std::string GetData(const LogData& data) {
    return fmt::format("{}_{}", data.type, data.forItemId);
}

/// A field's type, as the error log names it, and its value.
std::pair<const char*, Json> Describe(const JavaValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return {"int", *number};
    }
    if (const float* number = std::get_if<float>(&value)) {
        return {"float", *number};
    }
    // The last case is taken to be text; std::get throws if the value holds anything else, so a
    // field must be an int, a float or a string.
    return {"string", std::get<std::string>(value)};
}

}  // namespace

void LLogSender::Initialize() {
    const Ref<LLogSender> sender = this;
    AskLogFlags([sender](const std::string& data) { sender->onGotInitLog(data); });
    ListenToPayments([sender](bool isPaid, int chargeId, float, const LPayment::Reason& data) {
        // An unpaid result is dropped, so only completed purchases are logged. The price that
        // comes with the event is ignored; sendPaymentLog looks it up by charge id.
        if (isPaid) {
            sender->sendPaymentLog(chargeId, data);
        }
    });
    ListenToSpends();
    // Elsewhere than on a device, mLogJavaCls keeps its default state.
    if (Branch::IsDevice()) {
        mLogJavaCls = JavaClass(JavaNames::kLog);
        LLog::d("mLogJavaCls:" + mLogJavaCls.Name());
    }
}

void LLogSender::onGotInitLog(const std::string& data) {
    const ServerAnswer answer(data);
    const List<std::string> flags = answer.Texts("data");
    // A failed or empty answer leaves the earlier flags in force, since the list is cleared only
    // after this check.
    if (!answer.Succeeded() || flags.empty()) {
        return;
    }
    logsFlag.clear();
    for (const std::string& flag : flags) {
        // An unreadable flag becomes 0 and still takes its place, so the later ones stay aligned
        // with their types: "1", "x", "1" is stored as 1, 0, 1.
        logsFlag.Add(ParseInt(flag).value_or(0));
    }
}

bool LLogSender::IsOnline() const {
    return LTarvel::Instance()->IsHaveInternet();
}

int LLogSender::CurrentLevel() const {
    return LTarvel::Instance()->Game().GetGameLevel(false);
}

int LLogSender::TopLevel() const {
    return LTarvel::Instance()->Game().GetGameLevel(true);
}

void LLogSender::AskLogFlags(TextCallback onFlags) {
    LTarvel::Instance()->initLogFlag(std::move(onFlags));
}

void LLogSender::ListenToPayments(LPayment::PayEvent::Listener listener) {
    // Without a payment service nothing is subscribed, and purchases are then not logged by
    // themselves.
    if (const Ref<LPayment> runner = LPayment::Instance()) {
        runner->AddOnPayEvent(*LTarvel::Instance(), std::move(listener));
    }
}

void LLogSender::ListenToSpends() {
    LGameEventDispatcher::addListener(LItemCountChangeEvent::kTag, OnEvent::Of<&LLogSender::OnItemCountChanged>(*this));
}

std::string LLogSender::ItemName(int itemId) const {
    const LItem* item = LItemManager::Instance().GetItem(itemId);
    return item ? item->name : "";
}

std::optional<float> LLogSender::ChargeMoney(int chargeId) const {
    const LChargeItem* charge = LPaymentConfigManager::GetCharge(chargeId);
    return charge ? std::optional(charge->money) : std::nullopt;
}

bool LLogSender::IsLogOn(LLogType type) const {
    // Types count from 1 and the list from 0. With flags 1, 0, 1, type 3 reads index 2 and is on,
    // while type 5 reads index 4, which does not exist, and counts as off.
    const int index = static_cast<int>(type) - 1;
    return logsFlag.HasIndex(index) && logsFlag[index] == 1;
}

void LLogSender::OnItemCountChanged(Referable*, const LGameEvent& evt) {
    // The cast is unchecked; it relies on ListenToSpends registering this handler under
    // LItemCountChangeEvent's own tag.
    const auto& change = static_cast<const LItemCountChangeEvent&>(evt);
    if (change.isConsume && (change.itemId == Constants::DIAMOND || change.itemId == Constants::COIN)) {
        // The sign is turned, so a change of -30 is logged as 30 spent.
        sendConsumeLog(-change.nums, change.itemId, change.mLogData);
    }
}

void LLogSender::SendLog(LLogType type, std::initializer_list<Field> fields) {
    Json logData = Json::MakeObject();
    // A log that fails must not cut short the spend or the purchase that it tells of.
    try {
        // The Java side is driven in a fixed order: initLogT opens the record, the setters fill
        // it, and sendLogT sends it off. If the opening fails, the outer handler ends the attempt
        // before any setter runs.
        mLogJavaCls.Call("initLogT", static_cast<int>(type));
        for (const auto& [setter, value] : fields) {
            const auto [typeName, json] = Describe(value);
            logData.Set(setter, json);
            // Each setter has its own handler, so one that fails costs its own field and the rest
            // still go out. The debug text lists that field all the same, because it was stored
            // before the call.
            try {
                mLogJavaCls.Call(setter, value);
            } catch (const JavaError& error) {
                LLog::e(fmt::format("调用日志方法({}) :: {} 发生了错误。{}", typeName, setter, error.what()));
            }
        }
        mLogJavaCls.Call("sendLogT", static_cast<int>(type), std::string("OnSendLogResult"));
        LLog::d("sendLog : " + logData.Dump());
    } catch (const JavaError& error) {
        LLog::e(error);
    }
}

void LLogSender::sendPlayLog(int code, int revieveCount, int distance, int score, int gameTimeSeconds,
                             int coinCollection) {
    if (!IsOnline()) {
        return;
    }
    SendLog(LLogType::死亡日志, {{"setDeathScore", score},
                                 {"setDeathDistance", distance},
                                 {"setDeathRoadName", CurrentLevel()},
                                 {"setDeathRevieveCount", revieveCount},
                                 {"setDeathCoinCollection", coinCollection},
                                 {"setDeathGameTime", gameTimeSeconds},
                                 {"setDeathResult", code}});
}

void LLogSender::SendStartGameLog() {
    constexpr int kGameStarted = -100;
    // A start is sent as a play log whose code of -100 cannot be confused with a win or a loss.
    // Revives, distance and score are -1; time and coins are 0.
    sendPlayLog(kGameStarted, -1, -1, -1, 0, 0);
}

void LLogSender::sendConsumeLog(int costCoinOrDiamondCount, int costItemId, const std::optional<LogData>& data) {
    if (!IsOnline()) {
        return;
    }
    const LogData reason = Checked(data, fmt::format("调用消费 {}个{}", costCoinOrDiamondCount, ItemName(costItemId)));
    // Two item ids travel here: setConsumeCardNum takes the currency that was spent, and
    // setConsumeItemId takes what it was spent on. The current level goes under
    // setConsumeDistance.
    SendLog(LLogType::消费日志, {{"setConsumeHeroId", GetData(reason)},
                                 {"setConsumeCardNum", costItemId},
                                 {"setConsumeItemId", reason.forItemId},
                                 {"setConsumeDistance", CurrentLevel()},
                                 {"setConsumeDiamondNum", costCoinOrDiamondCount},
                                 {"setConsumePath", reason.pageName},
                                 {"setConsumeMaxLevel", TopLevel()}});
}

void LLogSender::sendPaymentLog(int chargeId, const std::optional<LogData>& data) {
    if (!IsOnline()) {
        return;
    }
    const LogData reason = Checked(data, fmt::format("调用计费点{}", chargeId));
    // The field values are worked out before SendLog is entered, so its own handlers cannot catch
    // what a level or price lookup throws.
    try {
        SendLog(LLogType::计费日志, {{"setChargeId", chargeId},
                                     {"setChargeHeroId", GetData(reason)},
                                     {"setChargeMoney", ChargeMoney(chargeId).value_or(-1.0f)},
                                     {"setChargeLevel", CurrentLevel()},
                                     {"setChargePath", reason.pageName},
                                     {"setChargeMaxLevel", TopLevel()}});
    } catch (const std::exception& error) {
        LLog::d(std::string("sendPaymentLog Exception ====") + error.what());
    }
}

void LLogSender::SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark) {
    LLog::d(fmt::format("发送界面跳转日志 ： {}__{}__{}", from, to, mark));
    SendLog(LLogType::页面跳转日志,
            {{"setPageType", isPage ? 1 : 2}, {"setPageFrom", from}, {"setPageTo", to}, {"setPageRemark", mark}});
}

void LLogSender::send307ConsumeLog(int costForItem, int costCount, int costItemId, int countAfterCost,
                                   int levelAfterCost, int pageId) {
    if (!IsOnline()) {
        return;
    }
    // The hero id keeps the "type_item" shape of GetData with a fixed type of 0, so item 205 gives
    // "0_205". The distance and level setters carry what the caller passes, not CurrentLevel and
    // TopLevel.
    SendLog(LLogType::消费日志, {{"setConsumeCardNum", costItemId},
                                 {"setConsumeItemId", costForItem},
                                 {"setConsumeHeroId", fmt::format("0_{}", costForItem)},
                                 {"setConsumeDiamondNum", costCount},
                                 {"setConsumeDistance", countAfterCost},
                                 {"setConsumeMaxLevel", levelAfterCost},
                                 {"setConsumePath", pageId}});
}

void LLogSender::send307PlayLog(int result, int costItemId, int itemCostCount, int modeName, int diamondNumRemain,
                                const std::string& roleIds, int playerLevel, int gameTimeSeconds) {
    if (!IsOnline()) {
        return;
    }
    // The item id is turned into text for setDeathItemCosts, while its count goes separately under
    // setDeathRevieveCount.
    SendLog(LLogType::死亡日志, {{"setDeathItemCosts", std::to_string(costItemId)},
                                 {"setDeathRevieveCount", itemCostCount},
                                 {"setDeathRoadName", modeName},
                                 {"setDeathResult", result},
                                 {"setDeathDiamondNum", diamondNumRemain},
                                 {"setDeathItems", roleIds},
                                 {"setDeathGameTime", gameTimeSeconds},
                                 {"setDeathPath", playerLevel}});
}

void LLogSender::send307ProductLog(int type, const std::string& items, const std::string& param1,
                                   const std::string& param2) {
    // Sent without asking IsOnline first, unlike the other two 307 forms.
    SendLog(
        LLogType::产出日志,
        {{"setOutPutType", type}, {"setOutPutItems", items}, {"setOutPutParam", param1}, {"setOutPutParam2", param2}});
}
