#include "services/rank/LCommonRank.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Strings.h"
#include "engine/reflect/Register.h"
#include "services/bridge/ServerAnswer.h"

// These names must match the entry point strings that SetRanks and GetRanks pass to Send, because
// answers are dispatched by name.
REGISTER(LCommonRank, RankBridge, CALLS(OnSetRanksCallback, OnGetRanksCallback));
REGISTER(qix::CommonRank, LCommonRank);

namespace {

// The same -1 that CommonRankItem starts with, so a real score of -1 looks like a missing one.
constexpr float kAbsent = -1;

// A JSON null counts as a missing member here, unlike in StrictNumberOf.
const Json* Present(const Json& object, std::string_view key) {
    const Json* member = object.Find(key);
    return member && !member->IsNull() ? member : nullptr;
}

/// "nan" and "inf" are no scores, though the number reader takes them.
std::optional<float> ScoreOf(const Json& member) {
    const std::optional<float> number = ParseFloat(ServerAnswer::TextOf(member));
    return number && std::isfinite(*number) ? number : std::nullopt;
}

// Missing or null gives -1, but a member that is there and cannot be read gives 0: {"score":null}
// yields -1 and {"score":"abc"} yields 0.
float NumberOf(const Json& object, std::string_view key) {
    const Json* member = Present(object, key);
    return member ? ScoreOf(*member).value_or(0) : kAbsent;
}

/// A submit's own score: absent gives -1, null or anything but a number is refused.
float StrictNumberOf(const Json& object, std::string_view key) {
    const Json* member = object.Find(key);
    if (!member) {
        return kAbsent;
    }
    const std::optional<float> number = ScoreOf(*member);
    if (!number) {
        throw std::runtime_error(fmt::format("\"{}\" is no number", key));
    }
    return *number;
}

}  // namespace

// Every field is assigned, so parsing into a used item leaves nothing of its former entry behind.
void CommonRankItem::Parse(const Json& obj) {
    if (!obj.IsObject()) {
        return;
    }
    const Json* id = Present(obj, "uid");
    uid = id ? ServerAnswer::TextOf(*id) : "";
    const Json* name = Present(obj, "nickname");
    nickname = name ? ServerAnswer::TextOf(*name) : "";
    const Json* rank = Present(obj, "rank");
    rankNum = rank ? ParseInt(ServerAnswer::TextOf(*rank)).value_or(0) : -1;
    score = NumberOf(obj, "score");
    scoreExt = NumberOf(obj, "score_ext");
}

std::string CommonRankItem::ToString() const {
    return fmt::format("用户ID => {}\n昵称 => {}\n名次 => {}\n分数 => {}\n其他 => {}\n", uid, nickname, rankNum, score,
                       scoreExt);
}

Ref<LCommonRank> LCommonRank::Instance() {
    return FindOrAdd(self);
}

void LCommonRank::SetRanks(const std::string& rank_type, float score, const std::string& blackExtRulesJson,
                           SetCallback callback) {
    SetRanks(rank_type, score, kAbsent, blackExtRulesJson, std::move(callback));
}

void LCommonRank::SetRanks(const std::string& rank_type, float score, float score_ext,
                           const std::string& blackExtRulesJson, SetCallback callback) {
    // Stored before Send, which can answer within the same call when there is neither Java nor a
    // test server; stored later, the new callback would miss that answer.
    mSetRanksCallback = std::move(callback);
    // The values go in twice: named fields for the editor's post, then positional arguments for
    // Java, whose order differs from that of the fields.
    Send("setRanksT", "OnSetRanksCallback", "ranks/setRanks",
         {{"rank_type", rank_type},
          {"black_ext_rules", blackExtRulesJson},
          {"score", FieldText(score)},
          {"score_ext", FieldText(score_ext)}},
         rank_type, score, score_ext, blackExtRulesJson);
}

void LCommonRank::GetRanks(const std::string& rank_type, int limit, const std::string& blackExtRulesJson,
                           GetCallback callback) {
    mGetRanksCallback = std::move(callback);
    Send("getRanksT", "OnGetRanksCallback", "ranks/getRanks",
         {{"rank_type", rank_type}, {"black_ext_rules", blackExtRulesJson}, {"limit", std::to_string(limit)}},
         rank_type, limit, blackExtRulesJson);
}

void LCommonRank::OnSetRanksCallback(const std::string& data) {
    if (!mSetRanksCallback) {
        return;
    }
    float score = kAbsent;
    float scoreExt = kAbsent;
    const ServerAnswer answer(data);
    if (const Json* inner = answer.Find("data"); inner && inner->IsObject()) {
        try {
            score = StrictNumberOf(*inner, "score");
            scoreExt = StrictNumberOf(*inner, "score_ext");
        } catch (const std::runtime_error& error) {
            // A refused number ends the answer here, and the callback is not run.
            Log::Error("OnSetRanksCallback: {}", error.what());
            return;
        }
    }
    // Without a "data" object both scores are still -1, and the callback runs all the same with
    // the raw text.
    Tell(mSetRanksCallback, score, scoreExt, data);
}

void LCommonRank::OnGetRanksCallback(const std::string& data) {
    if (mGetRanksCallback) {
        Tell(mGetRanksCallback, ParseCommonRankData(data));
    }
}

// The raw text is kept whatever happens, so a caller can still look at an answer that gave no
// entries.
CommonRankData LCommonRank::ParseCommonRankData(const std::string& data) {
    CommonRankData record;
    record.data = data;
    if (data.empty()) {
        return record;
    }
    const std::optional<Json> json = Json::TryParse(data);
    if (!json) {
        Log::Error("ParseCommonRankData: the answer is no JSON");
        return record;
    }
    if (!json->IsObject()) {
        return record;
    }
    if (const Json* mine = json->Find("myRank"); mine && mine->IsObject()) {
        record.myRank.emplace();
        record.myRank->Parse(*mine);
    }
    if (const Json* list = json->Find("data"); list && list->IsArray()) {
        for (const Json& entry : list->Items()) {
            // Entries that are no objects are skipped, so the list can be shorter than the array:
            // [{"uid":"7"}, 3] gives one item, with rank and scores at -1.
            if (entry.IsObject()) {
                record.ranks.Add({});
                record.ranks.Last().Parse(entry);
            }
        }
    }
    return record;
}

std::string LCommonRank::JavaClassName() const {
    return JavaNames::kRank;
}

namespace qix {

// This class has its own self, so it lives beside the base service; FindOrAdd compares exact types
// and keeps the two apart.
Ref<CommonRank> CommonRank::Instance() {
    return FindOrAdd(self);
}

std::string CommonRank::JavaClassName() const {
    return JavaNames::kSecondRank;
}

}  // namespace qix
