/*
 * Carries the player's requests to Java, or in the editor often to a test server, and takes the
 * answers back through handlers registered by name. An answer arrives in a separate call that
 * carries only text, so a request first keeps its callback, in a slot under the handler's name,
 * under a method key or in a field of its own. TestOnPC ends by calling a handler by name just as
 * Java does, so the code that reads an answer serves both routes. Paid offers and redeem codes
 * lead on to the reward methods.
 */
#include "services/sdk/TarvelBase.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Register.h"
#include "services/bridge/Listeners.h"
#include "services/bridge/PublisherSettings.h"
#include "services/bridge/ServerAnswer.h"
#include "services/pay/LPayment.h"

// A handler that hands its answer to the callback that Request has kept.
#define PASSES(name) CALL_AS(#name, [](TarvelBase& sdk, const std::string& answer) { sdk.Pass(#name, answer); })

// Java and TestOnPC find these methods by their text names, so renaming one means changing the
// name in its request too. Those in CALLS do work of their own with the call; those under PASSES
// only forward the answer to the kept callback.
REGISTER(TarvelBase, Component,
         CALLS(IsNameOK, OnGotCDKeyData, discount, GetNeverReadMailNum, CallCommonMethodCallback,
               OnGotTotelPriceFromServer),
         REGISTER_EACH(PASSES, onGotInitLog, OnGameArchiveResult, OnGotRankInfo));

namespace {

constexpr const char* kInvalidOperation = "无效的操作！";
constexpr const char* kPriceHandler = "OnGotTotelPriceFromServer";
constexpr const char* kRankHandler = "OnGotRankInfo";

// The query must begin with "&", as the address already has its first parameter. Without a
// configured address nothing opens.
void OpenGameServerPage(const std::string& query) {
    const std::string url = PublisherSettings::GameServerUrl("/tolk/index.php?m=Top" + query);
    if (!url.empty()) {
        Application::OpenUrl(url);
    }
}

}  // namespace

bool TarvelBase::IsHaveInternet() const {
    return Branch::IsEditor() ? TestInternetPC() : Device::IsOnline();
}

bool TarvelBase::isLandscape() {
    // A square screen does not count as landscape.
    return Screen::Size().x > Screen::Size().y;
}

void TarvelBase::getPackageListData() {
    const std::string handler = "onGotPackageListData";
    if (Branch::IsEditor()) {
        Run(TestOnPC("/bigtolk/getPacksList/", handler));
    } else {
        mJavaClass.Call("getPacksListT", handler);
    }
}

// The arguments are taken by value because this is a coroutine: the caller's strings may be gone
// by the time it resumes after the request is sent.
Routine TarvelBase::TestOnPC(std::string path, std::string handler, Fields extParam) {
    Json answer = "";
    if (TestInternetPC()) {
        WebForm form;
        form.Add("app_id", AppId());
        form.Add("channel_id", getChannelID());
        if (const std::optional<std::string> data = FormPackageData()) {
            form.Add("data", *data);
        }
        form.Add("payLimit", ToInt(LPayment::TodayPay()));
        form.Add("uid", PublisherSettings::Current().testUserId);
        for (const auto& [name, value] : extParam) {
            form.Add(name, value);
        }
        WebRequest request(PublisherSettings::UserServerUrl(path), form);
        co_await request.Send();
        answer = request.Text();
    }
    // The handler is called even when offline, with an empty answer, so a waiting callback is not
    // forgotten.
    CallByName(handler, std::span(&answer, 1));
}

// The user

std::string TarvelBase::NickName() const {
    return SdkAnswers::NickName(mJavaClass);
}

void TarvelBase::UpdateNickName(const std::string& nickName, const std::string& phoneNum, StatusCallback callback) {
    if (!IsHaveInternet()) {
        ShowTip("网络无连接!");
        Tell(callback, false, "网络无连接");
        return;
    }
    // There is one field for this callback, so a second rename before the answer replaces the
    // first one's. It is set before the request because IsNameOK reads it when the answer comes.
    nicknameCallback = std::move(callback);
    if (Branch::IsEditor()) {
        UpdateNickNameOnPC(nickName, phoneNum);
    } else {
        mJavaClass.Call("updateUserT", nickName, phoneNum, std::string("IsNameOK"));
    }
}

void TarvelBase::IsNameOK(const std::string& res) {
    Debug("IsNameOK___" + res);
    SdkAnswers::ReadRenameAnswer(
        res, [this](const std::string& tip) { ShowTip(tip); }, nicknameCallback);
}

bool TarvelBase::IsNicknameMofifed() {
    return SdkAnswers::IsNicknameModified();
}

// Server rewards and redeem codes

void TarvelBase::ParseReward(const std::string& data) {
    // "1_5_10,1_6_2" becomes two entries, which the overload for lists then applies.
    ParseReward(Split(data, ","));
}

void TarvelBase::GetCDKeyData(const std::string& cdKey, StatusCallback callback) {
    if (!IsHaveInternet()) {
        ShowTip("网络异常，请检查你的网络！");
        Tell(callback, false, "网络异常");
        return;
    }
    const std::string handler = "OnGotCDKeyData";
    cdKeyCallback = std::move(callback);
    // Counted before the request goes out, so that OnGotCDKeyData can tell an awaited answer from
    // a repeated one.
    ++openRedeems;
    if (Branch::IsEditor()) {
        Run(TestOnPC("/bigtolk/getCDKey", handler, {{"cdkey", cdKey}}));
    } else {
        Debug("getCDKeyData.");
        mJavaClass.Call("getCDKeyT", cdKey, handler);
    }
}

void TarvelBase::OnGotCDKeyData(const std::string& data) {
    // With one code open, its successful answer lowers the count from 1 to 0 and is remembered;
    // the same text arriving again is then ignored. While a request is open, equal text is
    // accepted, so two codes with identical answers both count.
    if (openRedeems == 0 && grantedRedeemAnswers.contains(data)) {
        Log::Warning("Ignored a repeated answer to a redeem code");
        return;
    }
    // The lower bound keeps the count at 0 when an answer comes without an open request; a
    // negative count would upset the check above for later codes.
    openRedeems = std::max(openRedeems - 1, 0);
    const ServerAnswer answer(data);
    if (data.empty()) {
        ShowTip(kInvalidOperation);
    } else {
        Debug("onGotCDKeyData:" + data);
    }
    if (answer.Succeeded()) {
        // The answer is remembered as it arrived, before the "from" mark is added, because the
        // repeat check compares the raw text.
        grantedRedeemAnswers.insert(data);
        giveUserReward(answer.With("from", "cdkey"));
    }
    Tell(cdKeyCallback, answer.Succeeded(), data);
}

// Each purchase keeps the goods of its own offer: one that is turned away as busy changes nothing of the pending one.
void TarvelBase::CallDiscount(const std::string& data, std::function<void(bool)> callback) {
    const ServerAnswer offer(data);
    const std::optional<int> chargeId = offer.Int("chargeId");
    if (!chargeId) {
        return;
    }
    // The reward is granted before the callback hears of the payment, so the callback can already
    // rely on the goods. An offer without "data" only reports whether it was paid.
    BuyDiscount(*chargeId, [this, rewardItem = offer.Text("data"), callback](bool isPaid) {
        if (isPaid && !rewardItem.empty()) {
            ParseReward(rewardItem);
        }
        Tell(callback, isPaid);
    });
}

// Pages and mail

void TarvelBase::SetParamJson() const {
    // The methods that open the ad, web, activity and mail pages run this first, so Java has the
    // current score, payments, level and package data before it is asked for the page.
    if (!mJavaClass) {
        return;
    }
    mJavaClass.Call("setPlayerScore", HighestScore());
    mJavaClass.Call("setPlayerDayCharge", ToInt(LPayment::TodayPay()));
    mJavaClass.Call("setPlayerTotalPrice", ToInt(LPayment::TotalPay()));
    mJavaClass.Call("setPlayerLevel", MaxGameLevel());
    mJavaClass.Call("setPlayerDropCount", PackageData());
}

void TarvelBase::OpenKefu() const {
    if (Branch::IsEditor()) {
        OpenGameServerPage("&a=kefu");
    } else {
        mJavaClass.Call("showKefu");
    }
}

void TarvelBase::GetAdPage() const {
    SetParamJson();
    mJavaClass.Call("getAdPage");
}

void TarvelBase::OpenWebPage(const std::string& data, const std::string& linkType) {
    if (!IsHaveInternet()) {
        ShowTip("网络异常");
    } else if (Branch::IsEditor()) {
        const std::string userId = PublisherSettings::Current().testUserId;
        OpenGameServerPage(fmt::format("&appid={}&uid={}&channel_id={}", AppId(), userId, getChannelID()));
    } else {
        SetParamJson();
        ShowWebPage(data, linkType);
    }
}

void TarvelBase::ShowWebPage(const std::string& data, const std::string& id) const {
    // The data has to be set before the page is shown, as the show call carries only the id.
    mJavaClass.Call("setPlayerData", data);
    mJavaClass.Call("showWebPage", id);
}

bool TarvelBase::ShowActivityPage(bool autoAlertTip) const {
    SetParamJson();
    // Java answers whether a page was shown; if not, the tip depends on the connection, so being
    // offline is not reported as a missing activity.
    const bool isShown = mJavaClass.Ask<bool>("getActivityPage");
    if (!isShown && autoAlertTip) {
        ShowTip(NoActivityTip());
    }
    return isShown;
}

std::string TarvelBase::NoActivityTip() const {
    return IsHaveInternet() ? "活动暂未开启，敬请期待" : "数据异常，请检查你的网络";
}

void TarvelBase::SetMailCountListener(std::function<void(int)> listener) {
    mMailCountEvent = std::move(listener);
    // The new listener gets the current count at once. Later counts reach it when Java calls
    // GetNeverReadMailNum by name.
    GetNeverReadMailNum();
}

void TarvelBase::GetNeverReadMailNum() {
    Tell(mMailCountEvent, GetUnReadMailNum());
}

int TarvelBase::GetUnReadMailNum() const {
    return mJavaClass.Ask<int>("getNeverReadMailNum");
}

void TarvelBase::ShowMailDialog(const std::string& linkType) const {
    SetParamJson();
    mJavaClass.Call("getMailPage", linkType);
}

// Small calls

void TarvelBase::initLogFlag(TextCallback callback) {
    // No Java method is called here: outside the editor the callback waits until Java calls the
    // handler itself. The editor answers at once with fixed flags, which works only because the
    // callback is kept first.
    const std::string handler = "onGotInitLog";
    slots.Keep(handler, std::move(callback));
    if (Branch::IsEditor()) {
        Pass(handler, R"({"status":1,"data":[1,1,1,1,1,1,1]})");
    }
}

void TarvelBase::CallCommonMethod(const std::string& methodKey, const Fields& param, TextCallback callback) {
    // The callback is kept under the method key, and the answer must name that key to find it. A
    // second call with the same key replaces the callback of the first.
    callbacks[methodKey] = std::move(callback);
    // Without parameters Java gets an empty text, not an empty JSON object.
    const std::string text = param.empty() ? "" : Json::MakeObject({param.begin(), param.end()}).Dump();
    if (Branch::IsEditor()) {
        Debug(fmt::format("调用SDK方法 :{}({})", methodKey, text));
    }
    mJavaClass.Call("commonMethodT", methodKey, text, std::string("CallCommonMethodCallback"));
}

void TarvelBase::CallCommonMethodCallback(const std::string& param) {
    SdkAnswers::PassByMethodName(param, callbacks);
}

void TarvelBase::GetTotelPriceFromServer(const DateTime& start, const DateTime& end, TextCallback callback) {
    constexpr const char* kDay = "yyyyMMdd";
    if (Branch::IsEditor()) {
        // The editor's fixed total goes straight to the callback and takes no slot.
        Tell(callback, "10");
    } else {
        Request("getTotelPriceT", kPriceHandler, std::move(callback), start.ToString(kDay), end.ToString(kDay));
    }
}

void TarvelBase::OnGotTotelPriceFromServer(const std::string& data) {
    Log::Info("OnGotTotelPriceFromServer:{}", data);
    // The answer is reduced to the day's total before it is passed on, so the callback gets a
    // plain text such as "10" and not the JSON. That is why this handler is not among the PASSES.
    const std::string result = SdkAnswers::TotalPriceOf(data);
    Log::Info("OnGotTotelPriceFromServer result:{}", result);
    Pass(kPriceHandler, result);
}

void TarvelBase::GameArchive(const std::string& data, StatusCallback callback) {
    // Request takes a text callback, so the status callback is wrapped: the success flag is worked
    // out from the answer when it arrives.
    const auto onAnswer = [callback](const std::string& text) { Tell(callback, ServerAnswer(text).Succeeded(), text); };
    Request("gameArchiveT", "OnGameArchiveResult", onAnswer, data);
}

// The activity ranking

void TarvelBase::GetGameRank(TextCallback callback) {
    if (!IsHaveInternet()) {
        ShowTip("网络异常");
        return;
    }
    // Request comes first in the editor too, because it keeps the callback that the test server's
    // answer is handed to.
    Request("getAddRankT", kRankHandler, std::move(callback), std::string("0"));
    if (Branch::IsEditor()) {
        Run(TestOnPC("/bigtolk/getAddRank/?app_id=" + std::to_string(AppId()), kRankHandler));
    }
}

void TarvelBase::submitRankScore(int score) const {
    // A score submitted while offline is dropped; it is not kept for a later try.
    if (!IsHaveInternet()) {
        return;
    }
    // The server reads the time of the score from "distance".
    const Json entry = Json::MakeObject(
        {{"score", score}, {"startTime", "0"}, {"nickname", NickName()}, {"distance", DateTime::Now().ToString()}});
    Debug("uploadScore:" + entry.Dump());
    mJavaClass.Call("addRankDataT", entry.Dump(), std::string());
}
