/*
 * Serves the activity pages, advertisements, chat and mail, and builds the player data that goes
 * with a link. Page and mail requests keep their callback under a handler name, and Java's answer
 * to that name reaches it later. The remaining calls expect no answer.
 */
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "services/log/LLog.h"
#include "services/pay/LPayment.h"
#include "services/rank/LRank.h"
#include "services/sdk/LTarvel.h"

std::string LTarvel::getParamJson(const std::string& linkType) const {
    // Game() throws when no interface is registered, so this must not be called before
    // RegisterSDKInf. The values are read anew at each call.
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

void LTarvel::GetActivityPageData(TextCallback callback) {
    const std::string handler = "OnGotActivityPageData";
    Request("getActivityPageData", handler, std::move(callback));
    // Without a Java class no answer would come, so an empty one is passed here. It has to follow
    // Request, which keeps the callback that Pass looks up.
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

void LTarvel::getMailList(TextCallback callback) {
    if (!NeedsPhone("getMailList")) {
        Request("getAllMailListT", "OnGetMailResult", std::move(callback));
    }
}

void LTarvel::delMail(const List<std::string>& ids, TextCallback callback) {
    if (!NeedsPhone("delMail")) {
        // The ids travel as one text: "3" and "7" become "3|7", so an id must not contain "|".
        Request("delMailT", "OnDelMailResultCallback", std::move(callback), Join(ids, "|"));
    }
}
