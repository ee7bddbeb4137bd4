#pragma once

#include "engine/scene/Component.h"
#include "state/tables/RewardDatas.h"

/// The rewards of the boss challenge, by the number of video retries used that day.
class BossChallengeData : public Component {
public:
    static inline Ref<BossChallengeData> self;

    List<BossRewardData> firstRewardDatas;   // of the first challenge
    List<BossRewardData> secondRewardDatas;  // of all later ones

private:
    void OnLoaded(const Json& source) override;
    void OnCreate() override { self = this; }
};
