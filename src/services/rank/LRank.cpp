/*
 * Keeps the day's best score and distance and the bests of all days in player storage, and fetches
 * the activity ranking through the Sdk layer. Read loads the daily bests into static fields and
 * has to run before HandlePlayerScoreOnGameOver, which compares against them. A fetch clears the
 * shared record, and its answer passes through OnGotRankData and ReadRankData, which fill that
 * record step by step before the callback gets a copy. Each Sdk has its own static fields, but the
 * storage keys are the same for both.
 */
#include "services/rank/LRank.h"

#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/DateTime.h"
#include "services/bridge/ServerAnswer.h"
#include "services/log/LLog.h"
#include "services/sdk/LTarvel.h"
#include "services/utility/URank.h"
#include "state/storage/LMD5Code.h"
#include "state/storage/LPlayerUtils.h"

namespace {

constexpr const char* kDayKey = "highestScoreDay";
constexpr const char* kScoreKey = "highestScore";
constexpr const char* kDistanceKey = "highestDistance";
// The two kept bests are stored as plain floats and are not cleared by Read, while the daily ones
// are encoded integers.
constexpr const char* kMaxScoreKey = "highestScore_keep";
constexpr const char* kMaxDistanceKey = "highestDistance_keep";
constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

int Today() {
    return DateTime::Now().Day();
}

void SaveBest(const char* key, int value) {
    LPlayerUtils::Save(key, LMD5Code::Encode(std::to_string(value)));
}

// Only integers are ever stored here; anything else counts as no best at all.
int ReadBest(const char* key) {
    // The default is encoded too, because whatever GetString returns goes through Decode.
    const std::string text = LMD5Code::Decode(LPlayerUtils::GetString(key, LMD5Code::Encode("0")));
    return ParseInt(text).value_or(0);
}

// Only a missing key is logged and gives null. A member holding JSON null is returned as found, so
// callers check for that themselves.
template <class Sdk>
const Json* Member(const Json& object, std::string_view key) {
    const Json* member = object.Find(key);
    if (!member) {
        Sdk::Error(fmt::format("rank answer lacks \"{}\"", key));
    }
    return member;
}

// An entry counts only with all four members and an integer rank; otherwise there is no user at
// all, not a half-filled one.
template <class Sdk>
std::optional<RankUser<Sdk>> ReadUser(const Json& entry) {
    if (!entry.IsObject() || !entry.Has("uid") || !entry.Has("nickname") || !entry.Has("score")) {
        return std::nullopt;
    }
    const std::optional<int> rank = ServerAnswer::Of(entry).Int("rank");
    if (!rank) {
        return std::nullopt;
    }
    RankUser<Sdk> user;
    user.userId = ServerAnswer::TextOf(entry["uid"]);
    user.nickName = ServerAnswer::TextOf(entry["nickname"]);
    user.score = ServerAnswer::TextOf(entry["score"]);
    user.rank = *rank;
    return user;
}

}  // namespace

void LRankSdk::Debug(const std::string& line) {
    LLog::d(line);
}

void LRankSdk::Error(const std::string& line) {
    LLog::e(line);
}

void LRankSdk::Submit(int score) {
    if (const Ref<LTarvel> sdk = LTarvel::Instance()) {
        sdk->submitRankScore(score);
    }
}

// Without an SDK instance onAnswer is dropped, so the callback given to GetGameRank is not run.
void LRankSdk::Fetch(std::function<void(const std::string&)> onAnswer) {
    if (const Ref<LTarvel> sdk = LTarvel::Instance()) {
        sdk->GetGameRank(std::move(onAnswer));
    }
}

template <class Sdk>
void RankUser<Sdk>::LogShow() const {
    Sdk::Debug(fmt::format("nickName:{} userId:{} rank:{} score:{}", nickName, userId, rank, score));
}

template <class Sdk>
void Rank<Sdk>::Read() {
    // The default of -1 matches no day, so a first start also takes this branch and writes zeros.
    if (LPlayerUtils::GetInt(kDayKey, -1) != Today()) {
        LPlayerUtils::Save(kDayKey, Today());
        SaveBest(kScoreKey, 0);
        SaveBest(kDistanceKey, 0);
    }
    highestScore = ReadBest(kScoreKey);
    highestDistance = ReadBest(kDistanceKey);
}

template <class Sdk>
float Rank<Sdk>::MaxScore() {
    return LPlayerUtils::GetFloat(kMaxScoreKey);
}

template <class Sdk>
void Rank<Sdk>::SetMaxScore(float value) {
    LPlayerUtils::Save(kMaxScoreKey, value);
}

template <class Sdk>
float Rank<Sdk>::MaxDistance() {
    return LPlayerUtils::GetFloat(kMaxDistanceKey);
}

template <class Sdk>
void Rank<Sdk>::SetMaxDistance(float value) {
    LPlayerUtils::Save(kMaxDistanceKey, value);
}

template <class Sdk>
bool Rank<Sdk>::SaveScore(int score) {
    if (!SaveDaily({"SaveScore: highestScore:{} new Score:{}", kScoreKey, kMaxScoreKey, highestScore}, score)) {
        return false;
    }
    // Stamps the day of the record, so that a later Read on the same day does not clear it, even
    // if the day changed after the last Read.
    LPlayerUtils::Save(kDayKey, Today());
    return true;
}

template <class Sdk>
bool Rank<Sdk>::SaveDistance(int dis) {
    return SaveDaily(
        {"SaveDistance: highestDistance:{} new Distance:{}", kDistanceKey, kMaxDistanceKey, highestDistance}, dis);
}

// The kept maximum rises first in every case: a daily record is also a candidate for the best of all days.
template <class Sdk>
bool Rank<Sdk>::SaveDaily(const DailyBest& best, int value) {
    // The comparison is with storage, not with the static field. With 120 stored and 300 kept, a
    // value of 150 leaves the 300, becomes the daily best and returns true; a second 150 returns
    // false, since a tie is no record.
    const int stored = ReadBest(best.key);
    Sdk::Debug(fmt::format(fmt::runtime(best.saveLog), stored, value));
    if (static_cast<float>(value) > LPlayerUtils::GetFloat(best.keptKey)) {
        LPlayerUtils::Save(best.keptKey, static_cast<float>(value));
    }
    if (stored >= value) {
        return false;
    }
    Sdk::Debug(fmt::format("New Record: {}", value));
    SaveBest(best.key, value);
    // A reference to highestScore or highestDistance, so memory follows storage without another
    // Read.
    best.today = value;
    return true;
}

template <class Sdk>
void Rank<Sdk>::HandlePlayerScoreOnGameOver(int score) {
    // A score equal to today's best passes and is submitted again, though SaveScore then records
    // nothing. ReadSelf relies on this when it passes highestScore itself.
    if (score < highestScore) {
        return;
    }
    Sdk::Debug(fmt::format("uploadScore:highestScore:{} score:{}", highestScore, score));
    SaveScore(score);
    Sdk::Submit(score);
}

template <class Sdk>
void Rank<Sdk>::GetGameRank(DataCallback callBack) {
    // The users of an answer are appended to this record, so it must start empty or the previous
    // ranking would stay in front.
    mData = Data();
    OnGotRankDataCB = std::move(callBack);
    Sdk::Fetch([](const std::string& data) { OnGotRankData(data); });
}

template <class Sdk>
void Rank<Sdk>::OnGotRankData(const std::string& data) {
    Sdk::Debug("data:" + data);
    // An empty answer ends here without running the callback.
    if (data.empty()) {
        return;
    }
    if (!ReadRankData(data)) {
        return;
    }
    if (OnGotRankDataCB) {
        // The callback may start the next fetch, which replaces the record and the callback.
        const DataCallback callback = OnGotRankDataCB;
        const Data record = mData;
        callback(record);
    }
}

// False when the answer breaks off part-way: the callback is then not run.
template <class Sdk>
bool Rank<Sdk>::ReadRankData(const std::string& data) {
    const std::optional<Json> json = Json::TryParse(data);
    // Text that is no JSON object, like a status other than "1" below, returns true: the callback
    // still runs, with nothing read into the record.
    if (!json || !json->IsObject()) {
        return true;
    }
    const Json* status = Member<Sdk>(*json, "status");
    if (!status) {
        return false;
    }
    if (status->IsNull() || ServerAnswer::TextOf(*status) != "1") {
        return true;
    }
    const Json* body = Member<Sdk>(*json, "data");
    if (!body || !body->IsObject()) {
        return false;
    }
    const Json* time = Member<Sdk>(*body, "time");
    if (!time) {
        return false;
    }
    const std::optional<int> seconds = ParseInt(ServerAnswer::TextOf(*time));
    // A time that is no integer only leaves the text empty, while a missing one breaks the answer
    // off.
    mData.overTime = seconds ? GetTimeFormatStr(*seconds) : "";
    // The count is optional and is looked up without Member, so its absence is not logged.
    mData.userCount = body->Has("count") ? ServerAnswer::TextOf((*body)["count"]) : "100000+";
    const Json* images = Member<Sdk>(*body, "images");
    if (!images || images->IsNull()) {
        return false;
    }
    mData.imageUrl = ServerAnswer::TextOf(*images);
    if (!ReadSelf(*body)) {
        return false;
    }
    const Json* list = Member<Sdk>(*body, "rank");
    if (!list || !list->IsArray()) {
        return false;
    }
    ReadUsers(*list);
    return true;
}

template <class Sdk>
bool Rank<Sdk>::ReadSelf(const Json& body) {
    const Json* self = Member<Sdk>(body, "myrank");
    if (!self) {
        return false;
    }
    mData.mSelf = RankUser<Sdk>();
    // The member is there but holds no entry, such as null: today's best is submitted, and mSelf
    // keeps its defaults, with mySelf false.
    if (!self->IsObject()) {
        HandlePlayerScoreOnGameOver(highestScore);
        return true;
    }
    const std::optional<int> rank = ServerAnswer::Of(*self).Int("rank");
    if (!Member<Sdk>(*self, "score") || !rank) {
        return false;
    }
    mData.mSelf.mySelf = true;
    mData.mSelf.nickName = "我";
    mData.mSelf.score = ServerAnswer::TextOf((*self)["score"]);
    mData.mSelf.rank = *rank;
    return true;
}

template <class Sdk>
void Rank<Sdk>::ReadUsers(const Json& list) {
    for (const Json& entry : list.Items()) {
        std::optional<RankUser<Sdk>> user = ReadUser<Sdk>(entry);
        if (!user) {
            Log::Error("allRankJson error.");
            // The first bad entry ends the list, but the users before it stay and the callback
            // still runs: if the third of five is bad, two are shown.
            return;
        }
        mData.rankUsers.Add(std::move(*user));
    }
}

// Each remainder feeds the next unit and leftover seconds are dropped: 93784 is 1 day, 2 hours and
// 3 minutes, with 4 seconds lost. 59 and negative times give the empty text.
template <class Sdk>
std::string Rank<Sdk>::GetTimeFormatStr(int time) {
    if (time < kSecondsPerMinute) {
        return "";
    }
    const int days = time / kSecondsPerDay;
    const int hours = time % kSecondsPerDay / kSecondsPerHour;
    const int minutes = time % kSecondsPerHour / kSecondsPerMinute;
    return fmt::format("{}天{}时{}分", days, hours, minutes);
}

// The template bodies are in this source file, so another Sdk needs its own instantiations here or
// its users will not link.
template struct RankUser<LRankSdk>;
template struct RankUser<URankSdk>;
template class Rank<LRankSdk>;
template class Rank<URankSdk>;
