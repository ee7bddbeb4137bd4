/*
 * Receives the second SDK's messages as text, parses them and passes the results to the game.
 * SDKLinkUI is the named object that stays across scenes; it forwards rewards and item use to
 * SDKCallbackInf, which reads the text and calls the game's SDKCallback. Pack-list data and missed
 * orders go to the static members of QixSDK, which other code can read or listen to. The rest
 * answers the SDK's questions about the player, splits room messages into fields and reports the
 * result of a share.
 */
#include "services/ads/qix/Receivers.h"

#include <utility>

#include "engine/core/Strings.h"
#include "engine/reflect/Register.h"
#include "engine/scene/World.h"
#include "services/ads/qix/QixSDK.h"
#include "services/bridge/Branch.h"
#include "services/bridge/ServerAnswer.h"

namespace qix {

namespace {

/// The numbers of a text joined by "_"; empty unless it has `count` parts that all read as numbers.
std::optional<List<int>> Numbers(const std::string& text, int count) {
    const List<std::string> parts = Split(text, "_");
    // Parts beyond `count` are ignored: with a count of 2, "7_3_9" gives 7 and 3.
    if (parts.Count() < count) {
        return std::nullopt;
    }
    List<int> numbers;
    for (int index = 0; index < count; ++index) {
        const std::optional<int> number = ParseInt(parts[index]);
        // One unreadable part discards the whole text, whereas RewardOf reads such a part as 0.
        if (!number) {
            return std::nullopt;
        }
        numbers.Add(*number);
    }
    return numbers;
}

// The item id matters only for type 3, where -1, 0 and 1 choose a kind of level unlock. Any other
// id there, such as 5, counts as adding an item, just like type 1.
GRewardType TypeOf(int typeId, int itemId) {
    switch (typeId) {
        case 1:
            return GRewardType::添加物品;
        case 2:
            return GRewardType::升级物品;
        case 3:
            if (itemId == -1) {
                return GRewardType::开启全关卡;
            }
            if (itemId == 0) {
                return GRewardType::解锁后面关卡;
            }
            return itemId == 1 ? GRewardType::解锁到指定关卡 : GRewardType::添加物品;
        default:
            return GRewardType::类型未知;
    }
}

/// The reward of one entry "type_item_count"; a part that is not a number reads 0.
std::optional<GRewardItem> RewardOf(const std::string& entry) {
    const List<std::string> parts = Split(entry, "_");
    if (parts.Count() < 3) {
        return std::nullopt;
    }
    const auto number = [&](int index) { return ParseInt(parts[index]).value_or(0); };
    // "1_5_10" becomes type 1, item 5, count 10. In "x_5_10" the type reads 0, which TypeOf maps
    // to 类型未知, so the entry is kept but marked as unknown.
    GRewardItem item{.itemId = number(1), .count = number(2), .typeId = number(0)};
    item.type = TypeOf(item.typeId, item.itemId);
    return item;
}

}  // namespace

void SDKCallbackInf::Note(const std::string& tag, const std::string& text) {
    Log::Info("SDKCallbackInf {}{}", tag, text);
}

void SDKCallbackInf::onMailCountChanged(const std::string& text) {
    Note("onMailCountChanged:", text);
    // Text that is not a number is dropped, so the game never hears a made-up count.
    if (const std::optional<int> count = ParseInt(text); count && callback) {
        callback->OnMailCountChanged(*count);
    }
}

std::optional<List<GRewardItem>> SDKCallbackInf::ParseRewards(const std::string& text) {
    const std::optional<Json> json = Json::TryParse(text);
    // Valid JSON that is not an object, such as a bare array, is refused as well.
    if (!json || !json->IsObject()) {
        Log::Error("解析出来的数据 = {}", json ? json->Dump() : "");
        return std::nullopt;
    }
    const ServerAnswer answer = ServerAnswer::Of(*json);
    if (answer.Text("status") == "0") {
        return std::nullopt;
    }
    List<GRewardItem> items;
    // Without a "data" array the result is an empty list and not an empty optional, so the game is
    // still told of the answer, with no items.
    const Json* data = answer.Find("data");
    if (data && data->IsArray()) {
        for (const std::string& entry : ServerAnswer::TextsOf(*data)) {
            const std::optional<GRewardItem> item = RewardOf(entry);
            // One entry with too few parts discards the whole answer, including the items already
            // read, so a reward is never given in part.
            if (!item) {
                return std::nullopt;
            }
            items.Add(*item);
        }
    }
    return items;
}

void SDKCallbackInf::giveUserReward(const std::string& text) {
    Note("giveUserReward:", text);
    if (text.empty()) {
        return;
    }
    if (const auto items = ParseRewards(text); items && callback) {
        // The raw text goes along with the items, so the game can read fields that were not parsed
        // here.
        callback->OnGotServerData(text, *items);
    }
}

void SDKCallbackInf::reduceUserItems(const std::string& text) {
    Note("reduceUserItems:", text);
    const std::optional<List<int>> numbers = Numbers(text, 2);
    if (!numbers || !callback) {
        return;
    }
    // "12_3" means three of item 12. The count keeps the sign it came with; the type is what marks
    // the items as used up. typeId stays 0, since none was received.
    const GRewardItem item{.itemId = (*numbers)[0], .count = (*numbers)[1], .type = GRewardType::消耗物品};
    callback->OnGotServerData(text, {item});
}

void SDKCallbackInf::commonMethod(const std::string& text) {
    Note("commonMethod:", text);
    const ServerAnswer answer(text);
    Log::Info("commonMethod:{},{}", answer.Text("method"), answer.Text("param"));
}

void SDKCallbackInf::onGotPackListData(const std::string& text) {
    Note("onGotPackListData:", text);
    // Empty text leaves the stored data as it was, but the event below is still raised.
    if (!text.empty()) {
        QixSDK::serverControlData = text;
        const ServerAnswer answer(text);
        const Json* param = answer.Find("param");
        if (param && param->IsObject()) {
            for (const auto& [key, value] : param->Members()) {
                if (!key.empty()) {
                    // New values are merged into the map, so keys that this answer does not
                    // mention keep their earlier values.
                    QixSDK::serverDynamicData[key] = ServerAnswer::TextOf(value);
                }
            }
        }
    }
    // Raised after the data is stored, so a listener can already read the new values from QixSDK.
    QixSDK::_onGotPackageListDataEvent.Raise(text);
}

void SDKCallbackInf::onGotCDKey(const std::string& text) {
    Note("onGotCDKey:", text);
    if (!text.empty()) {
        // A redeemed code is answered in the same form as any other reward; only an empty answer
        // shows the player a tip.
        giveUserReward(text);
    } else if (callback) {
        callback->ShowTips("无效的操作");
    }
}

void SDKCallbackInf::jumpPage(const std::string& text) {
    Note("jumpPage : ", text);
    if (callback) {
        callback->JumpPage(text);
    }
}

void SDKCallbackInf::UseUIMode(const std::string& text) {
    Note("UseUIMode:", text);
    if (const std::optional<int> mode = ParseInt(text); mode && callback) {
        callback->UseUIMode(*mode);
    }
}

Ref<SDKLinkUI> SDKLinkUI::Instance() {
    // The scene is searched only while no instance is known. The result is null when the scene has
    // none either.
    if (!_instance) {
        _instance = World::First<SDKLinkUI>();
    }
    return _instance;
}

void SDKLinkUI::OnCreate() {
    Owner().KeepAcrossScenes();
    // The object has to carry this fixed name, whatever the scene called it.
    if (Owner().Name() != kObjectName) {
        Owner().SetName(kObjectName);
    }
    _instance = this;
}

void SDKLinkUI::OnDestroy() {
    // Only the current instance clears the pointer; an older one destroyed later must not erase
    // its successor.
    if (_instance == this) {
        _instance = nullptr;
    }
}

Ref<SDKCallbackInf> SDKLinkUI::Inf() {
    // While the facade user has no callback, each call looks again. Once one is found it is kept,
    // and a later change of QixSDK::user.callback goes unnoticed as long as `_inf` is set.
    if (!_inf) {
        _inf = QixSDK::user.callback;
    }
    return _inf;
}

void SDKLinkUI::giveUserReward(const std::string& text) {
    if (const Ref<SDKCallbackInf> inf = Inf()) {
        inf->giveUserReward(text);
    }
}

void SDKLinkUI::reduceUserItems(const std::string& text) {
    if (const Ref<SDKCallbackInf> inf = Inf()) {
        inf->reduceUserItems(text);
    }
}

void SDKLinkUI::getNeverReadMailNum() {
    // The count is already a number here, so it goes straight to the game's callback and skips the
    // text parsing of onMailCountChanged.
    const int count = QixSDK::user.getNeverReadMailNum();
    if (const Ref<SDKCallbackInf> inf = Inf(); inf && inf->callback) {
        inf->callback->OnMailCountChanged(count);
    }
}

void SDKLinkUI::OnUploadRankScoreResultReceiver(const std::string& text) {
    Tell(uploadRankCB, text);
}

void SDKLinkUI::OnGetRankDataResultReceiver(const std::string& text) {
    Tell(getRanksDataCB, text);
}

void SDKLinkUI::QixMissionOrders(const std::string& text) {
    Log::Info("QixMissionOrders>>>>{}", text);
    if (text.empty()) {
        return;
    }
    // An order is either stored or raised, never both, so it is not delivered twice from here.
    if (QixSDK::_onQixMissOrderEvent.IsEmpty()) {
        QixSDK::missOrdersBeforeEventReg.Add(text);
    } else {
        QixSDK::_onQixMissOrderEvent.Raise(text);
    }
}

int User::getNeverReadMailNum() const {
    if (Branch::IsEditor()) {
        return 1;
    }
    return mJava ? mJava.Ask<int>("getNeverReadMailNum") : 0;
}

SDKGetterInf::SDKGetterInf() {
    Log::Info("SDKGetterInf Init");
}

std::string SDKGetterInf::getUserData() const {
    Log::Info("SDKGetterInf getUserData");
    return callback ? callback->GetUserData() : "";
}

std::string SDKGetterInf::GetActivityNeedDataJson() const {
    Log::Info("SDKGetterInf GetActivityNeedData");
    // Starting from an empty object keeps the answer valid JSON even when there is no callback to
    // ask.
    Json data = Json::Parse("{}");
    if (callback) {
        data.Set("score", callback->GetMaxScore());
        data.Set("dropCount", callback->GetUserData());
        // The argument asks for the highest level and not the current one.
        data.Set("level", callback->GetGameLevel(true));
        data.Set("dayCharge", QixSDK::TodayPay());
        data.Set("totalPrice", QixSDK::TotalPay());
    }
    return data.Dump();
}

// Sorts the members of a JSON object: {"status":1,"data":"r1","id":"p2"} gives status 1, data "r1"
// and one value, "id". A status that is not a number becomes 0, while one that is absent stays -1.
SDKMessage SDKMessage::Parse(const std::string& text) {
    SDKMessage message;
    const std::optional<Json> json = Json::TryParse(text);
    if (!json || !json->IsObject()) {
        return message;
    }
    for (const auto& [key, value] : json->Members()) {
        const std::string valueText = ServerAnswer::TextOf(value);
        if (key == "status") {
            message.status = ParseInt(valueText).value_or(0);
        } else if (key == "data") {
            message.data = valueText;
        } else {
            // "status" and "data" never land here, so tryGet cannot find them; use the fields
            // instead.
            message.values[key] = valueText;
        }
    }
    return message;
}

std::string SDKMessage::tryGet(const std::string& key, const std::string& defaultValue) const {
    const auto found = values.find(key);
    // The default stands in only for an absent key; a key with empty text returns that empty text.
    return found == values.end() ? defaultValue : found->second;
}

void OnShareResult::OnResult(const std::string& text) {
    // The callback moves to a local before the object is destroyed, so it runs once and a second
    // answer finds nothing to call.
    const std::function<void(bool)> answer = std::exchange(callback, {});
    Owner().Destroy();
    // Only the number 1 means success; any other or unreadable text reports a failed share.
    Tell(answer, ParseInt(text) == 1);
}

}  // namespace qix

using qix::OnShareResult;
using qix::OnStringResult;
using qix::SDKCallbackInf;
using qix::SDKLinkUI;

ENUM(qix::GRewardType, 添加物品, 升级物品, 解锁到指定关卡, 解锁后面关卡, 开启全关卡, 消耗物品, 类型未知);
REGISTER(SDKCallbackInf, Component,
         CALLS(onMailCountChanged, giveUserReward, reduceUserItems, commonMethod, onGotPackListData, onGotCDKey,
               jumpPage, UseUIMode));
// "AddItem" is a second message name for giveUserReward and takes the same text.
REGISTER(SDKLinkUI, Component,
         CALLS(giveUserReward, reduceUserItems, getNeverReadMailNum, OnUploadRankScoreResultReceiver,
               OnGetRankDataResultReceiver, QixMissionOrders),
         CALL_AS("AddItem", [](SDKLinkUI& link, const std::string& text) { link.giveUserReward(text); }));
// Registers no calls of its own; LSDK_StringCallback is named as its base.
REGISTER(OnStringResult, LSDK_StringCallback);
REGISTER(OnShareResult, Component, CALLS(OnResult));
