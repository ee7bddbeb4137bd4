#pragma once

#include <functional>
#include <string>

#include "engine/core/Faults.h"
#include "engine/core/List.h"

/// One entry of the activity ranking.
struct LRankUser {
    std::string nickName = "--";
    std::string userId;
    std::string score = "0";
    int rank = 0;
    bool mySelf = false;

    void LogShow() const { NotYetWritten("LRankUser::LogShow"); }
};

/// One fetched ranking.
struct LRankData {
    std::string overTime;
    std::string userCount;
    std::string imageUrl;
    LRankUser mSelf;
    List<LRankUser> rankUsers;
};

/// Today's best score and distance, and the activity ranking.
class LRank {
public:
    static inline int highestScore = 0;
    static inline int highestDistance = 0;

    static void Initialize() { NotYetWritten("LRank::Initialize"); }
    static void GetGameRank(std::function<void(const LRankData&)>) { NotYetWritten("LRank::GetGameRank"); }
};
