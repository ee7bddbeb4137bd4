/*
 * Takes an enemy's drops from the object pool, places them just above the given object and calls
 * CoinExplode on the coins among them.
 */
#include "world/objects/AddRewardObj.h"

#include "engine/core/Random.h"
#include "engine/reflect/Register.h"
#include "framework/pool/Pool.h"
#include "state/Data.h"
#include "world/objects/Coin.h"

RECORD(AddRewardObj, FIELDS(rewardObj, BeRewardProbability, minRewardNum, maxRewardNum, RewardNum));

void AddRewardObj::SetAddRewardObj(const Object& targetPos) const {
    // A range of 2 to 5 gives 2, 3 or 4 drops; a count of zero gives none.
    const int count = BeRewardProbability ? Random::Int(minRewardNum, maxRewardNum) : RewardNum;
    for (int i = 0; i < count; ++i) {
        const Ref<Object> reward =
            Data::self->objectPool->SetSpawn(rewardObj, targetPos.Position() + kUp, targetPos.Rotation());
        if (const Ref<Coin> coin = reward->Get<Coin>()) {
            coin->CoinExplode();
        }
    }
}
