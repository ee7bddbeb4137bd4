/*
 * Sends requests about PvP archives, ranks and rivals, and hands the text answers to the callers'
 * callbacks. The specific requests keep one callback each and go through Send, while
 * getCommonPVPData itself chooses between the test server and the Java class and keeps a callback
 * per action. Its answers come back through OnGetCommonPVPDataCallback, which finds the caller by
 * the action code in the answer.
 */
#include "services/rank/LCommonPVPRank.h"

#include "engine/reflect/Register.h"
#include "services/bridge/ServerAnswer.h"
#include "services/log/LLog.h"

// The requests name their entry points as strings, so a renamed callback must be changed here and
// in the request that names it.
REGISTER(LCommonPVPRank, RankBridge,
         CALLS(OnSetPvpArchiveCallback, OnGetPvpArchiveCallback, OnGetPvpRankCallback, OnSetPvpRankCallback,
               OnGetPvpRivalCallback, OnGetPvpNearUsersCallback, OnGetCommonPVPDataCallback));
REGISTER(qix::CommonPVPRank, LCommonPVPRank);

namespace {

constexpr const char* kActionCode = "actionCode";
constexpr const char* kCommonEntry = "OnGetCommonPVPDataCallback";

std::string ParamText(const std::optional<LCommonPVPRank::Params>& param) {
    if (!param) {
        return "";
    }
    Json object = Json::MakeObject();
    for (const auto& [key, value] : *param) {
        object.Set(key, value);
    }
    return object.Dump();
}

}  // namespace

Ref<LCommonPVPRank> LCommonPVPRank::Instance() {
    return FindOrAdd(self);
}

void LCommonPVPRank::SetPvpArchive(const std::string& jsonData, TextCallback callback) {
    // Stored before sending, in case the answer comes within the call. A second request of this
    // kind replaces the callback of the first.
    mSetPvpArchiveCallback = std::move(callback);
    Send("setPvpArchiveT", "OnSetPvpArchiveCallback", "commonpvp/setArchive", {{"data", jsonData}}, jsonData);
}

void LCommonPVPRank::GetPvpArchive(const std::string& rank_type, TextCallback callback) {
    mGetPvpArchiveCallback = std::move(callback);
    Send("getPvpArchiveT", "OnGetPvpArchiveCallback", "commonpvp/getArchive", {{"type", rank_type}}, rank_type);
}

void LCommonPVPRank::GetPvpRank(const std::string& rank_type, int startRank, int endRank, bool getOldRank,
                                TextCallback callback) {
    mGetPvpRankCallback = std::move(callback);
    // The named fields go with the path, while the values after them are positional and in an
    // order of their own: here the rank type comes first.
    Send("getPvpRankT", "OnGetPvpRankCallback", "commonpvp/getRank",
         {{"startR", std::to_string(startRank)},
          {"endR", std::to_string(endRank)},
          {"type", rank_type},
          {"old", getOldRank ? "1" : "0"}},
         rank_type, startRank, endRank, getOldRank);
}

void LCommonPVPRank::SetPvpRank(const std::string& rank_type, float scoreChange, TextCallback callback) {
    mSetPvpRankCallback = std::move(callback);
    Send("setPvpRankT", "OnSetPvpRankCallback", "commonpvp/setRank",
         {{"value", FieldText(scoreChange)}, {"type", rank_type}}, rank_type, scoreChange);
}

void LCommonPVPRank::GetPvpRival(const std::string& rank_type, const std::string& fuid, TextCallback callback) {
    mGetPvpRivalCallback = std::move(callback);
    Send("getPvpRivalT", "OnGetPvpRivalCallback", "commonpvp/getRival", {{"fuid", fuid}, {"type", rank_type}},
         rank_type, fuid);
}

void LCommonPVPRank::getPvpNearUsers(const std::string& rank_type, float score, TextCallback callback) {
    mGetPvpNearUsersCallback = std::move(callback);
    Send("getPvpNearUsersT", "OnGetPvpNearUsersCallback", "commonpvp/getNearUsers",
         {{"value", FieldText(score)}, {"type", rank_type}}, rank_type, score);
}

void LCommonPVPRank::getCommonPVPData(const std::string& action, const std::optional<Params>& param,
                                      TextCallback callback) {
    // Keyed by action, so different actions can wait at the same time; repeating an action
    // replaces its callback.
    getCommonPVPDataCallbacks[action] = std::move(callback);
    const std::string paramText = ParamText(param);
    if (Branch::IsEditor()) {
        if (const Ref<LServerTest> server = Server()) {
            Post(*server, "commonpvp/commonInterface", {{"action", action}, {"param", paramText}},
                 [this, action](const std::string& answer) { OnEditorAnswer(action, answer); });
        } else {
            // Without a test server the caller still gets an answer: an object with the action
            // code alone, which is what the lookup needs to find the callback.
            OnGetCommonPVPDataCallback(Json::MakeObject({{kActionCode, action}}).Dump());
        }
    } else if (mJavaClass) {
        mJavaClass.Call("getCommonDataT", action, paramText, std::string(kCommonEntry));
    } else {
        OnGetCommonPVPDataCallback("");
    }
}

void LCommonPVPRank::OnEditorAnswer(const std::string& action, const std::string& answer) {
    std::optional<Json> json = Json::TryParse(answer);
    if (!json || !json->IsObject()) {
        // Without an object there is nowhere to put the action code, so the caller hears nothing.
        LLog::e("getCommonPVPData: the test API's answer is no object: " + answer);
        return;
    }
    // The common entry finds the caller by this field: an answer of {"a":1} to action "x" goes on
    // with "actionCode":"x" added.
    json->Set(kActionCode, action);
    OnGetCommonPVPDataCallback(json->Dump());
}

void LCommonPVPRank::OnGetCommonPVPDataCallback(const std::string& data) {
    const ServerAnswer answer(data);
    if (!answer.IsObject()) {
        return;
    }
    const Json* code = answer.Find(kActionCode);
    // A JSON null counts as a missing code.
    if (!code || code->IsNull()) {
        LLog::e("OnGetCommonPVPDataCallback: the answer names no action: " + data);
        return;
    }
    const std::string action = ServerAnswer::TextOf(*code);
    // Uses find, since indexing would add an empty callback for an unknown action. The entry stays
    // after the answer, so a later answer for the same action reaches the same callback.
    const auto found = getCommonPVPDataCallbacks.find(action);
    if (!action.empty() && found != getCommonPVPDataCallbacks.end()) {
        Tell(found->second, data);
    }
}

std::string LCommonPVPRank::JavaClassName() const {
    return JavaNames::kRank;
}

namespace qix {

Ref<CommonPVPRank> CommonPVPRank::Instance() {
    return FindOrAdd(self);
}

// Points the same requests and callbacks at a second Java class.
std::string CommonPVPRank::JavaClassName() const {
    return JavaNames::kSecondRank;
}

}  // namespace qix
