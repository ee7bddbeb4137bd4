/*
 * Checks both reward lists as they are loaded, so that a try in the boss challenge finds a row and
 * its count is one that the dial can show.
 */
#include "state/tables/BossChallengeData.h"

#include <algorithm>
#include <array>

#include "engine/reflect/Register.h"

REGISTER(BossChallengeData, Component, FIELDS(firstRewardDatas, secondRewardDatas), STATE(self));

namespace {

/// The free try and four retries.
constexpr int kTriesADay = 5;

/// What the reward panel's dial can stop on.
constexpr std::array kMultiples{2, 3, 5, 8, 10, 15};

// An empty list passes here, so the length needs its own test.
bool HasDialMultiple(const List<BossRewardData>& rows) {
    return std::ranges::all_of(rows, [](const BossRewardData& row) {
        return std::ranges::find(kMultiples, row.rewardNums) != kMultiples.end();
    });
}

}  // namespace

void BossChallengeData::OnLoaded(const Json& source) {
    // Longer lists pass, but their extra rows must have a dial multiple too.
    if (firstRewardDatas.Count() < kTriesADay || secondRewardDatas.Count() < kTriesADay) {
        source.Fail(fmt::format("each list needs a reward for each of the day's {} tries", kTriesADay));
    }
    if (!HasDialMultiple(firstRewardDatas) || !HasDialMultiple(secondRewardDatas)) {
        source.Fail("each reward's rewardNums must be 2, 3, 5, 8, 10 or 15");
    }
}
