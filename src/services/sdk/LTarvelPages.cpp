#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "services/bridge/PublisherSettings.h"
#include "services/log/LLog.h"
#include "services/pay/LPayment.h"
#include "services/rank/LRank.h"
#include "services/sdk/LTarvel.h"

namespace {

void OpenGameServerPage(const std::string& query) {
    const std::string url = PublisherSettings::GameServerUrl("/tolk/index.php?m=Top" + query);
    if (!url.empty()) {
        Application::OpenUrl(url);
    }
}

}  // namespace

void LTarvel::SetParamJson() const {
    if (!mJavaClass) {
        return;
    }
    mJavaClass.Call("setPlayerScore", LRank::highestScore);
    mJavaClass.Call("setPlayerDayCharge", ToInt(LPayment::TodayPay()));
    mJavaClass.Call("setPlayerTotalPrice", ToInt(LPayment::TotalPay()));
    mJavaClass.Call("setPlayerLevel", Game().GetGameLevel(true));
    mJavaClass.Call("setPlayerDropCount", Game().getPackageData());
}

std::string LTarvel::getParamJson(const std::string& linkType) const {
    const Json player = Json::MakeObject({{"distance", LRank::highestDistance},
                                          {"score", LRank::highestScore},
                                          {"dropCount", Game().getPackageData()},
                                          {"dayCharge", LPayment::TodayPay()},
                                          {"totalPrice", LPayment::TotalPay()},
                                          {"level", Game().GetGameLevel(true)},
                                          {"linkType", linkType}});
    LLog::d("getParamJson:" + player.Dump());
    return player.Dump();
}

void LTarvel::OpenKefu() const {
    if (Branch::IsEditor()) {
        OpenGameServerPage("&a=kefu");
    } else {
        mJavaClass.Call("showKefu");
    }
}

void LTarvel::GetAdPage() const {
    SetParamJson();
    mJavaClass.Call("getAdPage");
}

void LTarvel::OpenWebPage(const std::string& data, const std::string& linkType) {
    if (!IsHaveInternet()) {
        ShowTip("网络异常");
    } else if (Branch::IsEditor()) {
        const std::string userId = PublisherSettings::Current().testUserId;
        OpenGameServerPage(fmt::format("&appid={}&uid={}&channel_id={}", appId, userId, getChannelID()));
    } else {
        SetParamJson();
        ShowWebPage(data, linkType);
    }
}

void LTarvel::ShowWebPage(const std::string& data, const std::string& id) const {
    mJavaClass.Call("setPlayerData", data);
    mJavaClass.Call("showWebPage", id);
}

bool LTarvel::ShowActivityPage(bool autoAlertTip) const {
    SetParamJson();
    const bool isShown = mJavaClass.Ask<bool>("getActivityPage");
    if (!isShown && autoAlertTip) {
        ShowTip(NoActivityTip());
    }
    return isShown;
}

std::string LTarvel::NoActivityTip() const {
    return IsHaveInternet() ? "活动暂未开启，敬请期待" : "数据异常，请检查你的网络";
}

void LTarvel::GetActivityPageData(TextCallback callback) {
    const std::string handler = "OnGotActivityPageData";
    Request("getActivityPageData", handler, std::move(callback));
    if (!mJavaClass) {
        Pass(handler, "");
    }
}

void LTarvel::ShowInitAdBuyPosition(int position) const {
    mJavaClass.Call("showInitAdByPositionT", position);
}

void LTarvel::OpenOnlineChatRoom(int vipLevel) const {
    mJavaClass.Call("onlineChatRoom", vipLevel);
}

void LTarvel::SetMailCountListener(std::function<void(int)> listener) {
    mMailCountEvent = std::move(listener);
    GetNeverReadMailNum();
}

void LTarvel::GetNeverReadMailNum() {
    Tell(mMailCountEvent, GetUnReadMailNum());
}

int LTarvel::GetUnReadMailNum() const {
    return mJavaClass.Ask<int>("getNeverReadMailNum");
}

void LTarvel::ShowMailDialog(const std::string& linkType) const {
    SetParamJson();
    mJavaClass.Call("getMailPage", linkType);
}

void LTarvel::getMailList(TextCallback callback) {
    if (!NeedsPhone("getMailList")) {
        Request("getAllMailListT", "OnGetMailResult", std::move(callback));
    }
}

void LTarvel::delMail(const List<std::string>& ids, TextCallback callback) {
    if (!NeedsPhone("delMail")) {
        Request("delMailT", "OnDelMailResultCallback", std::move(callback), Join(ids, "|"));
    }
}
