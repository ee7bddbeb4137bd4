/*
 * Connects URank to the utility library's log and to UTarvel; without a UTarvel, a submitted score
 * is dropped and Fetch lets its callback go uncalled.
 */
#include "services/utility/URank.h"

#include "framework/utility/VeskoLog.h"
#include "services/utility/UTarvel.h"

void URankSdk::Debug(const std::string& line) {
    VeskoLog::Log(line);
}

void URankSdk::Error(const std::string& line) {
    VeskoLog::Error(line);
}

void URankSdk::Submit(int score) {
    if (const Ref<UTarvel> tarvel = UTarvel::Instance()) {
        tarvel->submitRankScore(score);
    }
}

void URankSdk::Fetch(std::function<void(const std::string&)> onAnswer) {
    if (const Ref<UTarvel> tarvel = UTarvel::Instance()) {
        tarvel->GetGameRank(std::move(onAnswer));
    }
}
