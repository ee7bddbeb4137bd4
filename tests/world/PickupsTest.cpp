/*
 * Follows coins, gems and coin trails from the drop to the payment. Objects mostly come from the
 * shared pool, which hands hidden ones out again, so several tests check that nothing of one life
 * leaks into the next. Payment is measured as the difference in the item count around the pickup,
 * and a pickup that is done is recognised by being hidden.
 */
#include <set>

#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "framework/pool/Pool.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "state/items/ItemID.h"
#include "tests/game_support/LevelTest.h"
#include "world/objects/AddRewardObj.h"
#include "world/objects/Coin.h"
#include "world/objects/CoinSpawn.h"
#include "world/objects/Props.h"

namespace {

class PickupsTest : public LevelTest {
protected:
    PickupsTest() { StartLevel(); }

    // Takes the object from the pool and not from a plain spawn, so a hidden one of the same
    // template can come back; it appears 15 above the tank.
    static Ref<Object> Drop(std::string_view name, float ahead) {
        const Vec3 place = Player::self->Owner().Position() + Vec3(0, 15, ahead);
        return Data::self->objectPool->SetSpawn(Templates::Get(name), place);
    }
};

TEST_F(PickupsTest, DroppedCoinsFlyToTheTankAndPayOnce) {
    const Ref<Object> grave = Spawn(R"({ "at": [0, 0, 70] })");
    const int before = ItemCount(Constants::COIN);
    AddRewardObj{.rewardObj = Templates::Get("pickups/coin"), .RewardNum = 4}.SetAddRewardObj(*grave);
    AddRewardObj{.rewardObj = Templates::Get("pickups/silver_coin"), .RewardNum = 2}.SetAddRewardObj(*grave);
    RunSeconds(0.3f);
    // At 0.3 seconds the coins are still in the air from the throw and have not been collected.
    EXPECT_GT(World::First<Coin>()->GetPos().y, 5);
    RunSeconds(3);
    // A coin pays 3 and a silver coin 1, so 4 and 2 of them give 14; a coin that paid twice would
    // show here.
    EXPECT_EQ(ItemCount(Constants::COIN) - before, 4 * 3 + 2);
    EXPECT_FALSE(World::First<Coin>());
}

TEST_F(PickupsTest, ARandomDropNeverReachesItsMaximum) {
    // The minimum of 2 can be drawn, while the maximum of 5 is never reached.
    const AddRewardObj reward{Templates::Get("pickups/coin"), true, 2, 5};
    const Ref<Object> grave = Spawn("{}");
    std::set<int> counts;
    // Were the three counts equally likely, 60 draws would miss one of them less than once in a
    // billion runs.
    for (int i = 0; i < 60; ++i) {
        reward.SetAddRewardObj(*grave);
        counts.insert(World::All<Coin>().Count());
        // Clears the coins of this draw, so the next count holds only its own.
        Data::self->objectPool->SetHideAll();
    }
    EXPECT_THAT(counts, testing::ElementsAre(2, 3, 4));
}

TEST_F(PickupsTest, ACoinTakenInMidThrowIsNotDraggedAlongInItsNextLife) {
    const Ref<Object> coin = Drop("pickups/coin", 20);
    // Starts the throw that is then cut short by hiding the coin one frame later.
    coin->Get<Coin>()->CoinExplode();
    RunFrames(1);
    coin->Hide();
    // The pool must return the very same object, or the test would say nothing about reuse.
    ASSERT_EQ(Drop("pickups/coin", 200), coin);
    RunFrames(2);
    // A throw left over from the first life would pull the coin back to where it was, 180 nearer
    // the tank.
    EXPECT_GT(coin->Position().z, 200);
}

TEST_F(PickupsTest, ATrailLaysItsCoinsDriftsAndHidesInEachLife) {
    // The second round reuses the trail, so its coins, clock and speed have to start afresh.
    for (int life = 0; life < 2; ++life) {
        const Ref<CoinSpawn> trail = Drop("pickups/coin_trail", 300)->Get<CoinSpawn>();
        RunUntil([&] { return trail->isSpawnOver; });
        // One coin is laid per CoinSpawnCd for as long as duation lasts, give or take the ends.
        EXPECT_NEAR(trail->Owner().GetAllInChildren<Coin>().Count(), trail->duation / trail->CoinSpawnCd, 2);

        const float z = trail->Owner().Position().z;
        trail->SetDoubleSpeed(2);
        RunSeconds(1);
        // The trail drifts towards smaller z, at twice its speed for the one second just run.
        EXPECT_NEAR(z - trail->Owner().Position().z, trail->moveSpeed * 2, 1.5f);
        RunSeconds(trail->lifeTm);
        EXPECT_FALSE(trail->Owner().IsShown());
    }
}

TEST_F(PickupsTest, ATrailOfOnePointNeitherLaysCoinsNorLeaves) {
    // Built directly because it needs points of its own, and placed before it is shown so that its
    // life begins there.
    const Ref<Object> trail = Templates::Build("pickups/coin_trail", Json::Parse(R"({"points": [[0, 0, 0]]})"));
    trail->SetPosition(Player::self->Owner().Position() + Vec3(0, 15, 40));
    trail->Show();
    const Vec3 place = trail->Position();
    // Outlasts the lifetime that would hide an ordinary trail.
    RunSeconds(trail->Get<CoinSpawn>()->lifeTm + 1);
    EXPECT_TRUE(trail->IsShown());
    EXPECT_EQ(trail->Position(), place);
    EXPECT_EQ(trail->GetAllInChildren<Coin>().Count(), 0);
}

TEST_F(PickupsTest, APulledGemComesToThePlaneAndGivesADiamond) {
    Data::self->beFlyModel = true;
    FollowC::self->bodyCenterV3 = FollowC::self->Owner().Position();
    const int before = ItemCount(Constants::DIAMOND);
    const Ref<Props> gem = Drop("pickups/gem_prop", 40)->Get<Props>();
    // A dropped gem lists itself as something that can be attracted, and leaves the list as soon
    // as the pull begins, before a frame has run.
    ASSERT_EQ(Data::self->attracts.Count(), 1);
    gem->SetBeAttract();
    EXPECT_EQ(Data::self->attracts.Count(), 0);
    // The gem hides itself on arrival; three seconds are the limit for its way.
    RunUntil([&] { return !gem->Owner().IsShown(); }, 3);
    EXPECT_EQ(ItemCount(Constants::DIAMOND) - before, 1);
}

}  // namespace
