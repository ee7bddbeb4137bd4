#pragma once

#include <functional>
#include <string>

#include "engine/core/List.h"

class Json;

/// One entry of the activity ranking. `Sdk` is the SDK layer whose log it is shown in.
template <class Sdk>
struct RankUser {
    std::string nickName = "--";
    std::string userId;
    std::string score = "0";
    int rank = 0;
    bool mySelf = false;

    void LogShow() const;
};

/// One fetched ranking. An empty list of users means the answer had none.
template <class Sdk>
struct RankData {
    std::string overTime;
    std::string userCount;
    std::string imageUrl;
    RankUser<Sdk> mSelf;
    List<RankUser<Sdk>> rankUsers;
};

/// Today's best score and distance, the bests kept across days, and the activity ranking. `Sdk` is the SDK layer
/// that it logs to and that fetches and submits for it.
template <class Sdk>
class Rank {
public:
    using Data = RankData<Sdk>;
    using DataCallback = std::function<void(const Data&)>;

    static inline int highestScore = 0;
    static inline int highestDistance = 0;

    static void Initialize() { Read(); }
    /// Clears the daily bests when the day of the month has changed, then loads them.
    static void Read();

    static float MaxScore();
    static void SetMaxScore(float value);
    static float MaxDistance();
    static void SetMaxDistance(float value);

    /// Whether the score is a new best of the day.
    static bool SaveScore(int score);
    /// Whether the distance is a new best of the day.
    static bool SaveDistance(int dis);

    /// Records a finished game's score and submits it, unless it is below today's best.
    static void HandlePlayerScoreOnGameOver(int score);

    /// Fetches the activity ranking; a newer fetch takes over the pending one.
    static void GetGameRank(DataCallback callBack);
    static void OnGotRankData(const std::string& data);

    /// The time left as days, hours and minutes; empty below a minute.
    static std::string GetTimeFormatStr(int time);

private:
    struct DailyBest {
        const char* saveLog;  // the stored best, then the new value
        const char* key;
        const char* keptKey;
        int& today;
    };

    /// Whether the value is a new best of the day.
    static bool SaveDaily(const DailyBest& best, int value);
    static bool ReadRankData(const std::string& data);
    static bool ReadSelf(const Json& body);
    static void ReadUsers(const Json& list);

    static inline Data mData;
    static inline DataCallback OnGotRankDataCB;
};

/// The SDK layer's side of the service.
struct LRankSdk {
    static void Debug(const std::string& line);
    static void Error(const std::string& line);
    static void Submit(int score);
    static void Fetch(std::function<void(const std::string&)> onAnswer);
};

using LRank = Rank<LRankSdk>;
using LRankData = RankData<LRankSdk>;
using LRankUser = RankUser<LRankSdk>;
