// UTarvel: the user, rewards, pages, mail and the other requests that the SDK copy forwards to Java.

#include <cstdlib>
#include <limits>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "framework/utility/VeskoLog.h"
#include "framework/utility/panels/UPanelManager.h"
#include "services/bridge/PublisherSettings.h"
#include "services/bridge/ServerAnswer.h"
#include "services/pay/LPayment.h"
#include "services/sdk/ServerReward.h"
#include "services/utility/UDataSupport.h"
#include "services/utility/ULogData.h"
#include "services/utility/UPayment.h"
#include "services/utility/URank.h"
#include "services/utility/USDKLinker.h"
#include "services/utility/USDKUtils.h"
#include "services/utility/UTarvel.h"
#include "state/storage/LPlayerUtils.h"

namespace {

constexpr const char* kInvalidOperation = "无效的操作！";
constexpr const char* kRankHandler = "OnGotRankInfo";
constexpr const char* kPriceHandler = "OnGotTotelPriceFromServer";

/// The game, as the copy reaches it: through the game-data bridge, which may be missing. An item that the game
/// cannot name is not one of its items.
class CopyTarget : public ServerReward::Target {
public:
    std::optional<std::string> ItemName(int itemId) override {
        std::string name = UDataSupport::Instance ? UInnerDataManager::GetItemName(itemId) : "";
        return name.empty() ? std::nullopt : std::optional(std::move(name));
    }
    void AddItem(int itemId, int count) override { UInnerDataManager::ChangeItemCount(itemId, count); }
    void UpgradeItem(int itemId, int levels) override { UInnerDataManager::UpgradeItemLevel(itemId, levels); }
    int MaxLevel() override { return USDKUtils::UCommon::GetGameLevel(true); }

    // The bridge opens up to a level: all of them are -1, as the SDK layer asks.
    void OpenLevel(int count, LOpenLevelType type) override {
        const bool isFurther = type == LOpenLevelType::解锁后面关卡;
        UInnerDataManager::OpenLevel(isFurther ? UInnerDataManager::MaxLevel() + count : count);
    }

    std::optional<int> ItemCount(int itemId) override {
        return ItemName(itemId) ? std::optional(UInnerDataManager::GetItemCount(itemId)) : std::nullopt;
    }
    std::optional<int> ItemLevel(int itemId) override {
        return ItemName(itemId) ? std::optional(UInnerDataManager::GetItemLevel(itemId)) : std::nullopt;
    }
};

void OpenGameServerPage(const std::string& query) {
    const std::string url = PublisherSettings::GameServerUrl("/tolk/index.php?m=Top" + query);
    if (!url.empty()) {
        Application::OpenUrl(url);
    }
}

}  // namespace

bool UTarvel::IsHaveInternet() const {
    const Ref<USDKLinker> linker = USDKLinker::Instance();
    return Branch::IsEditor() ? linker && linker->testInternetPC : Device::IsOnline();
}

bool UTarvel::isLandscape() {
    return Screen::Size().x > Screen::Size().y;
}

void UTarvel::ShowTip(const std::string& tip) const {
    UPanelManager::Instance()->ShowTips(tip);
}

// The user

std::string UTarvel::UID() const {
    if (Branch::IsEditor()) {
        return PublisherSettings::Current().testUserId;
    }
    return mJavaClass ? mJavaClass.Ask<std::string>("getUid") : "******";
}

std::string UTarvel::NickName() const {
    return SdkAnswers::NickName(mJavaClass);
}

void UTarvel::UpdateNickName(const std::string& nickName, const std::string& phoneNum, StatusCallback callback) {
    if (!IsHaveInternet()) {
        ShowTip("网络无连接!");
        Tell(callback, false, "网络无连接");
        return;
    }
    nicknameCallback = std::move(callback);
    const std::string handler = "IsNameOK";
    if (Branch::IsEditor()) {
        Run(TestUpdateNickName(nickName, phoneNum));
    } else {
        mJavaClass.Call("updateUserT", nickName, phoneNum, handler);
    }
}

Routine UTarvel::TestUpdateNickName(const std::string& nickName, const std::string& phoneNum) {
    return TestOnPC("/user/updateUser", "IsNameOK", {{"nickname", nickName}, {"phone", phoneNum}});
}

void UTarvel::IsNameOK(const std::string& res) {
    VeskoLog::Log("IsNameOK___", res);
    SdkAnswers::ReadRenameAnswer(
        res, [this](const std::string& tip) { ShowTip(tip); }, nicknameCallback);
}

bool UTarvel::IsNicknameMofifed() {
    return SdkAnswers::IsNicknameModified();
}

// Rewards, redeem codes and the discount purchase

void UTarvel::ParseReward(const List<std::string>& datas) {
    CopyTarget target;
    ShowTip(ServerReward::Grant(datas, target));
}

void UTarvel::ParseReward(const std::string& data) {
    ParseReward(Split(data, ","));
}

void UTarvel::giveUserReward(const std::string& data) {
    VeskoLog::Log("giveUserReward:", data);
    const auto grant = [this](const List<std::string>& entries) { ParseReward(entries); };
    if (SdkAnswers::ReadRewardAnswer(
            data, [this](const std::string& tip) { ShowTip(tip); }, grant)) {
        OnGotServerRewardData.Raise(data);
    }
}

void UTarvel::GetCDKeyData(const std::string& cdKey, StatusCallback callback) {
    if (!IsHaveInternet()) {
        ShowTip("网络异常，请检查你的网络！");
        Tell(callback, false, "网络异常");
        return;
    }
    const std::string handler = "OnGotCDKeyData";
    cdKeyCallback = std::move(callback);
    if (Branch::IsEditor()) {
        Run(TestOnPC("/bigtolk/getCDKey", handler, {{"cdkey", cdKey}}));
    } else {
        VeskoLog::Log("getCDKeyData.");
        mJavaClass.Call("getCDKeyT", cdKey, handler);
    }
}

void UTarvel::OnGotCDKeyData(const std::string& data) {
    if (data.empty()) {
        ShowTip(kInvalidOperation);
    } else {
        VeskoLog::Log("onGotCDKeyData:", data);
    }
    const ServerAnswer answer(data);
    if (answer.Succeeded()) {
        giveUserReward(answer.With("from", "cdkey"));
    }
    Tell(cdKeyCallback, answer.Succeeded(), data);
}

void UTarvel::reduceUserItems(const std::string& value) {
    VeskoLog::Log("reduceUserItems:", value);
    const List<std::string> fields = Split(value, "_");
    const int itemId = ParseInt(fields[0]).value_or(0);
    const std::optional<int> count = fields.HasIndex(1) ? ParseInt(fields[1]) : std::nullopt;
    if (itemId < 1 || !count || *count == std::numeric_limits<int>::min()) {
        return;
    }
    if (UInnerDataManager::ChangeItemCount(itemId, -*count)) {
        ShowTip(fmt::format("消耗{} x {}", UInnerDataManager::GetItemName(itemId), std::abs(*count)));
    }
}

void UTarvel::CallDiscount(const std::string& data, std::function<void(bool)> callback) {
    mOnCallDiscountCallback = std::move(callback);
    isCallDiscount = true;
    discount(data);
}

void UTarvel::discount(const std::string& data) {
    const ServerAnswer offer(data);
    const std::optional<int> chargeId = offer.Int("chargeId");
    const Ref<UPayment> payment = UPayment::Instance();
    if (!chargeId || !payment) {
        return;
    }
    if (offer.Has("data")) {
        rewardItem = offer.Text("data");
    }
    reqCode = offer.Int("reqCode").value_or(reqCode);
    const auto onPayResult =
        Guarded([this](const UPayResult& result, int, int) { OnDiscountPayResult(result.IsPaid()); });
    payment->StartBuyCharge(*chargeId, onPayResult, nullptr, ULogData::Get(LPayReason::购买物品, -1, -1, -2));
}

void UTarvel::OnDiscountPayResult(bool isPaid) {
    if (isPaid && !rewardItem.empty()) {
        ParseReward(rewardItem);
    }
    const std::function<void(bool)> callback = std::exchange(mOnCallDiscountCallback, {});
    if (std::exchange(isCallDiscount, false)) {
        Tell(callback, isPaid);
    }
}

bool UTarvel::CheckChargeValidate(const std::string& validateStr) {
    CopyTarget target;
    return ServerReward::AllowsCharge(validateStr, target);
}

void UTarvel::IsCanDoCharge(const std::string& data) {
    const List<std::string> parts = Split(data, "|");
    if (!mJavaClass || parts.Count() < 3) {
        VeskoLog::Warning("Ignored a charge check: ", data);
        return;
    }
    try {
        mJavaClass.Call(parts[2], parts[1], CheckChargeValidate(parts[0]));
    } catch (const JavaError& error) {
        VeskoLog::Error(error.what());
    }
}

// Pages and mail

void UTarvel::SetParamJson() const {
    if (!mJavaClass) {
        return;
    }
    mJavaClass.Call("setPlayerScore", URank::highestScore);
    mJavaClass.Call("setPlayerDayCharge", ToInt(LPayment::TodayPay()));
    mJavaClass.Call("setPlayerTotalPrice", ToInt(LPayment::TotalPay()));
    mJavaClass.Call("setPlayerLevel", USDKUtils::UCommon::GetGameLevel(true));
    mJavaClass.Call("setPlayerDropCount", UInnerDataManager::PakcageData());
}

void UTarvel::OpenKefu() const {
    if (Branch::IsEditor()) {
        OpenGameServerPage("&a=kefu");
    } else {
        mJavaClass.Call("showKefu");
    }
}

void UTarvel::GetAdPage() const {
    SetParamJson();
    mJavaClass.Call("getAdPage");
}

void UTarvel::OpenWebPage(const std::string& data, const std::string& linkType) {
    if (!IsHaveInternet()) {
        ShowTip("网络异常");
    } else if (Branch::IsEditor()) {
        const Ref<USDKLinker> linker = USDKLinker::Instance();
        OpenGameServerPage(fmt::format("&appid={}&uid={}&channel_id={}", linker ? linker->appId : 0,
                                       PublisherSettings::Current().testUserId, getChannelID()));
    } else {
        SetParamJson();
        mJavaClass.Call("setPlayerData", data);
        mJavaClass.Call("showWebPage", linkType);
    }
}

bool UTarvel::ShowActivityPage(bool autoAlertTip) const {
    SetParamJson();
    const bool isShown = mJavaClass.Ask<bool>("getActivityPage");
    if (!isShown && autoAlertTip) {
        ShowTip(IsHaveInternet() ? "活动暂未开启，敬请期待" : "数据异常，请检查你的网络");
    }
    return isShown;
}

void UTarvel::SetMailCountListener(std::function<void(int)> listener) {
    mMailCountEvent = std::move(listener);
    GetNeverReadMailNum();
}

void UTarvel::GetNeverReadMailNum() {
    Tell(mMailCountEvent, GetUnReadMailNum());
}

int UTarvel::GetUnReadMailNum() const {
    return mJavaClass.Ask<int>("getNeverReadMailNum");
}

void UTarvel::ShowMailDialog(const std::string& linkType) const {
    SetParamJson();
    mJavaClass.Call("getMailPage", linkType);
}

// Small calls

void UTarvel::GetTotelPriceFromServer(const DateTime& start, const DateTime& end, TextCallback callback) {
    constexpr const char* kDay = "yyyyMMdd";
    if (Branch::IsEditor()) {
        Tell(callback, "10");
    } else {
        slots.Request(mJavaClass, "getTotelPriceT", kPriceHandler, std::move(callback), start.ToString(kDay),
                      end.ToString(kDay));
    }
}

void UTarvel::OnGotTotelPriceFromServer(const std::string& data) {
    Log::Error("OnGotTotelPriceFromServer:{}", data);
    const std::string result = SdkAnswers::TotalPriceOf(data);
    Log::Error("OnGotTotelPriceFromServer result:{}", result);
    slots.Pass(kPriceHandler, result);
}

void UTarvel::initLogFlag(TextCallback callback) {
    const std::string handler = "onGotInitLog";
    slots.Keep(handler, std::move(callback));
    if (Branch::IsEditor()) {
        slots.Pass(handler, R"({"status":1,"data":[1,1,1,1,1,1,1]})");
    }
}

void UTarvel::CallCommonMethod(const std::string& methodKey, const Fields& param, TextCallback callback) {
    callbacks[methodKey] = std::move(callback);
    const std::string text = param.empty() ? "" : Json::MakeObject({param.begin(), param.end()}).Dump();
    if (Branch::IsEditor()) {
        VeskoLog::Log("调用SDK方法 :", methodKey, "(", text, ")");
    }
    mJavaClass.Call("commonMethodT", methodKey, text, std::string("CallCommonMethodCallback"));
}

void UTarvel::CallCommonMethodCallback(const std::string& param) {
    SdkAnswers::PassByMethodName(param, callbacks);
}

void UTarvel::GameArchive(const std::string& data, StatusCallback callback) {
    const auto onAnswer = [callback](const std::string& text) { Tell(callback, ServerAnswer(text).Succeeded(), text); };
    slots.Request(mJavaClass, "gameArchiveT", "OnGameArchiveResult", onAnswer, data);
}

// The activity ranking

void UTarvel::GetGameRank(TextCallback callback) {
    if (!IsHaveInternet()) {
        ShowTip("网络异常");
        return;
    }
    slots.Request(mJavaClass, "getAddRankT", kRankHandler, std::move(callback), std::string("0"));
    if (Branch::IsEditor()) {
        const Ref<USDKLinker> linker = USDKLinker::Instance();
        Run(TestOnPC("/bigtolk/getAddRank/?app_id=" + std::to_string(linker ? linker->appId : 0), kRankHandler));
    }
}

void UTarvel::submitRankScore(int score) const {
    if (!IsHaveInternet()) {
        return;
    }
    // The server reads the time of the score from "distance".
    const Json entry = Json::MakeObject(
        {{"score", score}, {"startTime", "0"}, {"nickname", NickName()}, {"distance", DateTime::Now().ToString()}});
    VeskoLog::Log("uploadScore:", entry.Dump());
    mJavaClass.Call("addRankDataT", entry.Dump(), std::string());
}
