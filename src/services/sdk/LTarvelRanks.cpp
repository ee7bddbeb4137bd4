/*
 * Sends PvP and 3V3 scores to Java and asks it for the rankings, the player data and the heart
 * check. The methods that take a callback pair a Java method with the name of the handler that its
 * answer comes back under, and hand both to Request with the callback. The callback belongs to the
 * handler name, so a second request of the same kind takes the place of one that still waits.
 * Nothing is returned directly: the caller learns the result as text in its callback.
 */
#include "engine/core/Json.h"
#include "engine/platform/DateTime.h"
#include "services/log/LLog.h"
#include "services/sdk/LTarvel.h"

namespace {

// A win goes to Java as the text "1" and a loss as "0"; both score methods use this, so they write
// the flag alike.
std::string FlagText(bool flag) {
    return flag ? "1" : "0";
}

}  // namespace

void LTarvel::ShowSDKRank(const std::string& type) const {
    if (Branch::IsEditor()) {
        Log::Info("该排行榜需要在手机上可见！");
    }
    mJavaClass.Call("getRankPage", type);
}

// Java receives the arguments by position: win flag, rival's score, maximum count, own score.
// Swapping the two scores would still compile, as both are texts by then.
void LTarvel::addPvpScore(bool isWin, int rivalScore, int maxCount, int myScore, TextCallback callback) {
    Request("addPvpScoreT", "OnAddPvpScoreResult", std::move(callback), FlagText(isWin), std::to_string(rivalScore),
            std::to_string(maxCount), std::to_string(myScore));
}

void LTarvel::getPvpUserList(TextCallback callback) {
    Request("getPvpUserListT", "OnGetPvpUserListResult", std::move(callback));
}

void LTarvel::getPvpRank(int limit, TextCallback callback) {
    Request("getPvpRankT", "OnGetPvpRankResult", std::move(callback), std::to_string(limit));
}

void LTarvel::getPvpUserData(const std::string& fuid, TextCallback callback) {
    Request("getPvpUserDataT", "OnGetPvpUserDataResult", std::move(callback), fuid);
}

void LTarvel::save3V3Score(bool isWin, int maxCount, TextCallback callback) {
    Request("save3V3ScoreT", "OnSave3V3ScoreResult", std::move(callback), FlagText(isWin), std::to_string(maxCount));
}

void LTarvel::get3V3Rank(int limit, TextCallback callback) {
    Request("get3V3RankT", "OnGet3V3RankResult", std::move(callback), limit);
}

void LTarvel::get3V3RandomByRange(TextCallback callback) {
    Request("get3V3RandomByRangeT", "OnGet3V3RandomByRangeResult", std::move(callback));
}

void LTarvel::get3V3Top10(TextCallback callback) {
    Request("get3V3Top10T", "OnFyi0N3Dka83Tkkntu", std::move(callback));
}

void LTarvel::getAllRanks(const std::string& type, TextCallback callback) {
    Request("getAllRanksT", "OnGetAllRanksResult", std::move(callback), type);
}

void LTarvel::setAllRanks(const std::string& type, const std::string& value, TextCallback callback) {
    Request("setAllRanksT", "OnSetAllRanksResult", std::move(callback), type, value);
}

// The phone check comes first: when it answers yes, no request goes out and the callback is
// dropped unheard.
void LTarvel::checkHeart(TextCallback callback) {
    if (!NeedsPhone("checkHeart")) {
        Request("checkHeartT", "OnCheckHeartResult", std::move(callback));
    }
}
