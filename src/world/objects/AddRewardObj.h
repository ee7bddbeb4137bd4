#pragma once

#include "engine/scene/Object.h"

/// What an enemy drops.
struct AddRewardObj {
    Ref<Object> rewardObj;
    bool BeRewardProbability = false;  // the number is drawn from the range, in place of RewardNum
    int minRewardNum = 0;
    int maxRewardNum = 0;  // excluded
    int RewardNum = 0;

    void SetAddRewardObj(const Object& targetPos) const;
};
