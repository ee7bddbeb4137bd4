#pragma once

#include <map>
#include <optional>
#include <string>

#include "services/rank/RankBridge.h"

/// The publisher's duel service: a player's duel archive, duel ranking scores, rivals and the players near a score,
/// and a generic call for any other action, whose answers find their callback by "actionCode". Answers are handed on
/// as they came. One request of each kind, or of each action, is heard at a time.
class LCommonPVPRank : public RankBridge {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    static Ref<LCommonPVPRank> Instance();

    void SetPvpArchive(const std::string& jsonData, TextCallback callback);
    void GetPvpArchive(const std::string& rank_type, TextCallback callback);
    void GetPvpRank(const std::string& rank_type, int startRank, int endRank, bool getOldRank, TextCallback callback);
    void SetPvpRank(const std::string& rank_type, float scoreChange, TextCallback callback);
    void GetPvpRival(const std::string& rank_type, const std::string& fuid, TextCallback callback);
    void getPvpNearUsers(const std::string& rank_type, float score, TextCallback callback);

    /// The parameters travel as a JSON object, or as the empty text when there are none.
    void getCommonPVPData(const std::string& action, const std::optional<Params>& param, TextCallback callback);

    void OnSetPvpArchiveCallback(const std::string& data) { Tell(mSetPvpArchiveCallback, data); }
    void OnGetPvpArchiveCallback(const std::string& data) { Tell(mGetPvpArchiveCallback, data); }
    void OnGetPvpRankCallback(const std::string& data) { Tell(mGetPvpRankCallback, data); }
    void OnSetPvpRankCallback(const std::string& data) { Tell(mSetPvpRankCallback, data); }
    void OnGetPvpRivalCallback(const std::string& data) { Tell(mGetPvpRivalCallback, data); }
    void OnGetPvpNearUsersCallback(const std::string& data) { Tell(mGetPvpNearUsersCallback, data); }
    void OnGetCommonPVPDataCallback(const std::string& data);

protected:
    std::string JavaClassName() const override;
    Ref<LServerTest> Server() const override { return LServerTest::Instance(); }

private:
    static inline Ref<LCommonPVPRank> self;

    /// The editor's answer to a generic call, marked with its action.
    void OnEditorAnswer(const std::string& action, const std::string& answer);

    TextCallback mSetPvpArchiveCallback;
    TextCallback mGetPvpArchiveCallback;
    TextCallback mGetPvpRankCallback;
    TextCallback mSetPvpRankCallback;
    TextCallback mGetPvpRivalCallback;
    TextCallback mGetPvpNearUsersCallback;
    std::map<std::string, TextCallback> getCommonPVPDataCallbacks;  // by action
};

namespace qix {

/// The advert SDK's copy, on its own Java class and server test.
class CommonPVPRank : public LCommonPVPRank {
public:
    static Ref<CommonPVPRank> Instance();

    void GetPvpUserList(const std::string& rank_type, float score, TextCallback callback) {
        getPvpNearUsers(rank_type, score, std::move(callback));
    }

protected:
    std::string JavaClassName() const override;
    Ref<LServerTest> Server() const override { return ServerTest::Instance(); }

private:
    static inline Ref<CommonPVPRank> self;
};

}  // namespace qix
