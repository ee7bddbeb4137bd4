#include "state/tables/BossChallengeData.h"

#include "engine/reflect/Register.h"

REGISTER(BossChallengeData, Component, FIELDS(firstRewardDatas, secondRewardDatas), STATE(self));

namespace {

/// The free try and four retries.
constexpr int kTriesADay = 5;

}  // namespace

void BossChallengeData::OnLoaded(const Json& source) {
    if (firstRewardDatas.Count() < kTriesADay || secondRewardDatas.Count() < kTriesADay) {
        source.Fail(fmt::format("each list needs a reward for each of the day's {} tries", kTriesADay));
    }
}
