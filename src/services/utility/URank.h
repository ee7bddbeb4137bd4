#pragma once

#include <functional>
#include <string>

#include "services/rank/LRank.h"

/// The utility library's side of the best-score service: its own log, and the SDK copy's facade.
struct URankSdk {
    static void Debug(const std::string& line);
    static void Error(const std::string& line);
    static void Submit(int score);
    static void Fetch(std::function<void(const std::string&)> onAnswer);
};

using URank = Rank<URankSdk>;
using URankData = RankData<URankSdk>;
using URankUser = RankUser<URankSdk>;
