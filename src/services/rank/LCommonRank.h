#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/List.h"
#include "services/rank/RankBridge.h"

/// One entry of a leaderboard; -1 and empty stand for what the answer lacks.
struct CommonRankItem {
    std::string uid;
    std::string nickname;
    int rankNum = -1;
    float score = -1;
    float scoreExt = -1;

    /// Nothing happens for a value that is no object.
    void Parse(const Json& obj);
    std::string ToString() const;
};

/// One answer to a leaderboard fetch.
struct CommonRankData {
    std::optional<CommonRankItem> myRank;
    List<CommonRankItem> ranks;
    std::string data;  // the answer as it came
};

/// Submits scores to the publisher's named leaderboards and fetches their top entries. One request of each kind is
/// heard at a time: a newer one takes over the pending callback.
class LCommonRank : public RankBridge {
public:
    using SetCallback = std::function<void(float score, float scoreExt, const std::string& data)>;
    using GetCallback = std::function<void(const CommonRankData&)>;

    static Ref<LCommonRank> Instance();

    void SetRanks(const std::string& rank_type, float score, const std::string& blackExtRulesJson,
                  SetCallback callback);
    void SetRanks(const std::string& rank_type, float score, float score_ext, const std::string& blackExtRulesJson,
                  SetCallback callback);
    void GetRanks(const std::string& rank_type, int limit, const std::string& blackExtRulesJson, GetCallback callback);

    void OnSetRanksCallback(const std::string& data);
    void OnGetRanksCallback(const std::string& data);

    static CommonRankData ParseCommonRankData(const std::string& data);

protected:
    std::string JavaClassName() const override;
    Ref<LServerTest> Server() const override { return LServerTest::Instance(); }

private:
    static inline Ref<LCommonRank> self;

    SetCallback mSetRanksCallback;
    GetCallback mGetRanksCallback;
};

namespace qix {

using CommonRankItem = ::CommonRankItem;
using CommonRankData = ::CommonRankData;

/// The advert SDK's copy, on its own Java class and server test.
class CommonRank : public LCommonRank {
public:
    static Ref<CommonRank> Instance();

protected:
    std::string JavaClassName() const override;
    Ref<LServerTest> Server() const override { return ServerTest::Instance(); }

private:
    static inline Ref<CommonRank> self;
};

}  // namespace qix
