/*
 * Checks the rules of the saved game without going through panels: chapters, owned roles, levels,
 * hit points, prices and rewards. Most tests put their own numbers into the price tables and the
 * purse, call a purchase or a read on the game's shared objects, and then compare item counts, the
 * records in memory and the values in storage. Tables and purse must be set before the call they
 * are meant for. The price list test starts the game itself, because its file has to be in place
 * before the boot.
 */
#include "engine/core/Time.h"
#include "flow/boot/InitSet.h"
#include "player/Biont.h"
#include "services/sdk/TarvelManager.h"
#include "state/EnargyMgr.h"
#include "state/GameDataSave.h"
#include "state/items/LItemManager.h"
#include "state/storage/LPlayerUtils.h"
#include "state/tables/Constant.h"
#include "state/tables/RewardDatas.h"
#include "state/tables/RoleCostData.h"
#include "tests/game_support/GameTest.h"

namespace {

constexpr RoleType kTank = RoleType::T_Tank;
constexpr RoleType kPlane = RoleType::T_Plane;
constexpr int kCoin = Constants::COIN;
constexpr int kDiamond = Constants::DIAMOND;

// The references are bound while the fixture is being built, so the base class must have the
// game's shared objects ready by then.
class DataTest : public GameTest {
protected:
    Data& data = *Data::self;
    RoleCostData& costs = *RoleCostData::self;
    int successes = 0;
    // Counts the purchases that report success, so a test can tell a refused one, which must not
    // call it, from one that went through.
    const Data::Action success = [this] { ++successes; };
};

TEST_F(DataTest, ANewGameHasItsFirstRolesAndChapter) {
    EXPECT_TRUE(GameDataSave::BeHas(kTank, 0));
    EXPECT_TRUE(GameDataSave::BeHas(kPlane, 0));
    EXPECT_FALSE(GameDataSave::BeHas(kTank, 1));
    // The last chapter passed, counted from 0, lies two below the chapter counter: a counter of 1
    // gives -1, and one of 7 gives 5.
    EXPECT_EQ(GameDataSave::GetPassChapterI(), -1);
    // Role 0 is owned and role 3 is not, yet both records start at the full hit points of level 1.
    for (const int roleI : {0, 3}) {
        EXPECT_EQ(data._savePlayers[roleI].Hp, data.PlayerPropertys[roleI].HpAt(1));
        EXPECT_EQ(data._saveFollowC[roleI].MaxHp, data.FollowCPropertys[roleI].HpAt(1));
    }
}

TEST_F(DataTest, TheChapterCounterOnlyRisesAndStopsAtTheLast) {
    // The steps share one counter that starts at 1, so their order matters. Without addTo the
    // number is ignored and the counter goes up by one: 9 gives 2. With it the counter is raised
    // to the number but never lowered: 8 gives 8, and 5 leaves it there. 40 stops at 26, where one
    // more step changes nothing.
    const struct {
        int num;
        bool addTo;
        int open;
    } steps[] = {{9, false, 2}, {8, true, 8}, {5, true, 8}, {40, true, 26}, {1, false, 26}};
    for (const auto& step : steps) {
        GameDataSave::AddPassChapterI(step.num, step.addTo);
        EXPECT_EQ(ItemCount(ItemID::GameLevel), step.open);
    }
}

TEST_F(DataTest, TheDeveloperSwitchesJumpFreezeAndWipe) {
    // The chapter map has a button for the chapter after the last one passed, and no more.
    for (const auto& [wanted, open] : {std::pair{40, Data::ChapterMaxNum}, {7, 7}}) {
        // The switch takes effect when the game data is read. The second round goes from the last
        // chapter back to 7, so unlike AddPassChapterI it can also lower the counter.
        InitSet::self->SetChapterI = wanted;
        GameDataSave::ReadGameData();
        EXPECT_EQ(ItemCount(ItemID::GameLevel), open);
    }
    EXPECT_EQ(GameDataSave::GetPassChapterI(), 5);
    // In the demo a passed chapter no longer counts, so the counter stays at 7.
    InitSet::self->isDemo = true;
    GameDataSave::AddPassChapterI(1, false);
    EXPECT_EQ(ItemCount(ItemID::GameLevel), 7);

    // A role and some stars, so that the wipe has something to take away.
    GameDataSave::BuyRole(kTank, 2);
    data.chapterStars[3] = 3;
    GameDataSave::SaveChapterStars();
    // The jump is switched off first, as the wipe is expected to end at chapter 1 and not at 7.
    InitSet::self->SetChapterI = 0;
    InitSet::self->beClearAllData = true;
    GameDataSave::ReadGameData();
    EXPECT_EQ(data.GetBestRole(kTank), 0);
    EXPECT_EQ(data.chapterStars[3], 0);
    EXPECT_EQ(ItemCount(ItemID::GameLevel), 1);
    EXPECT_EQ(ItemCount(ItemID::Physical), EnargyMgr::self->MAX_NUM);
}

TEST_F(DataTest, RedeemedRewardsOpenChaptersAndMalformedOnesGiveNothing) {
    // Too few entries, a word and a fraction: each gives an empty text, and the counter is still 1
    // further down.
    for (const List<std::string>& reward :
         List<List<std::string>>{{}, {"3", "-1"}, {"3", "-1", "x"}, {"3", "1.5", "9"}}) {
        EXPECT_EQ(data.ShowKeyAchieve(reward), "");
    }
    // With "2" in the middle the text is returned but no chapter opens; "1" below opens them.
    EXPECT_EQ(data.ShowKeyAchieve({"3", "2", "9"}), "解锁到第9关");
    EXPECT_EQ(ItemCount(ItemID::GameLevel), 1);
    data.ShowKeyAchieve({"3", "1", "9"});
    EXPECT_EQ(ItemCount(ItemID::GameLevel), 9);
    // A chapter number of 0 opens everything up to the last one, 26.
    EXPECT_EQ(data.ShowKeyAchieve({"3", "-1", "0"}), "解锁到第26关");
    EXPECT_EQ(ItemCount(ItemID::GameLevel), 26);
}

TEST_F(DataTest, OnlyCurrenciesRefreshTheTopBar) {
    // The handler is registered under an owner, here costs, and removed by the same owner.
    data.ItemChangedHandler.Add(costs, success);
    for (const int itemId : {kDiamond, kCoin, ItemID::Physical, ItemID::GameLevel, ItemID::Relive}) {
        LItemManager::Instance().AddItem(itemId, 1);
        LItemManager::Instance().AddItem(itemId, 0);
    }
    data.ItemChangedHandler.Remove(costs);
    LItemManager::Instance().AddItem(kCoin, 1);
    // Five items change, but only three of them call the handler, once each: adding 0 is no
    // change, and the coin added after the removal is not heard.
    EXPECT_EQ(successes, 3);
}

TEST_F(DataTest, DelaysAndTheClickGateRunOnDuringAPause) {
    Time::SetScale(0.5f);
    RunFrames(1);
    const RoutineHandle begunRunning = data.Run(data.GameDelayTime(0.4f));
    // At half speed 0.6 seconds are 0.3 of game time, so the delay of 0.4 is not over when the
    // pause begins.
    RunSeconds(0.6f);
    Time::SetScale(0);
    RunFrames(1);
    // A delay begun during a pause runs on real time: it is still waiting after 0.4 seconds and
    // done after 0.6.
    const RoutineHandle begunPaused = data.Run(data.GameDelayTime(0.5f));
    // Asking also takes the click: the gate is then shut at 0.4 seconds and open again at 0.6. The
    // refused question in between does not start the wait anew.
    EXPECT_TRUE(data.beCanClick());
    RunSeconds(0.4f);
    EXPECT_FALSE(data.beCanClick());
    EXPECT_TRUE(begunPaused.IsRunning());
    RunSeconds(0.2f);
    EXPECT_TRUE(data.beCanClick());
    EXPECT_FALSE(begunPaused.IsRunning());
    // A delay begun while the game ran keeps to game time, so the pause holds it at 0.3 of its 0.4
    // seconds.
    EXPECT_TRUE(begunRunning.IsRunning());
}

TEST_F(DataTest, ARoleIsSoldOnlyForItsWholePrice) {
    costs.buyTankCost[1].buyRoleCost = {.costType = PayTypeEnum::Diamond, .costNum = 60};
    // One diamond short: nothing is taken, the role is not handed over and success is not called.
    SetItemCount(kDiamond, 59);
    data.unLockGameRoleBuy(kTank, 1, success);
    EXPECT_EQ(ItemCount(kDiamond), 59);
    EXPECT_FALSE(GameDataSave::BeHas(kTank, 1));
    EXPECT_EQ(successes, 0);

    SetItemCount(kDiamond, 60);
    data.unLockGameRoleBuy(kTank, 1, success);
    EXPECT_EQ(ItemCount(kDiamond), 0);
    EXPECT_EQ(data.GetBestRole(kTank), 1);
    // The new role's hit points are stored at once, at their full value for level 1.
    EXPECT_EQ(LPlayerUtils::GetInt("Player1Hp"), data.PlayerPropertys[1].HpAt(1));
    EXPECT_EQ(successes, 1);
}

TEST_F(DataTest, ALevelIsPaidForAndAddsItsGrowthToTheWounded) {
    costs.upLVCost[1] = {.costType = PayTypeEnum::Coin, .costNum = 300};
    SetItemCount(kCoin, 1000);
    // A wounded plane must gain just the growth of each level and not be healed to its new
    // maximum.
    data._saveFollowC[0].Hp = 50;
    data.upLVGameRoleBuy(kPlane, 0, false, success);
    // The flag makes this level free. In all, 300 for the first and 200 for the third are taken
    // from 1000, which leaves 500, while the level goes from 1 to 4.
    data.upLVGameRoleBuy(kPlane, 0, true, success);
    // The price of a video that is not there is in coins.
    data.NormalUplevel(kPlane, 0, false, PayTypeEnum::视频免费, 200, ItemID::Role1_P, success, {}, true);

    EXPECT_EQ(GameDataSave::GetLevel(kPlane, 0), 4);
    EXPECT_EQ(ItemCount(kCoin), 500);
    EXPECT_EQ(LPlayerUtils::GetInt("FollowC0Hp"), 50 + 3 * data.FollowCPropertys[0].HpAddWithLevel);
    EXPECT_EQ(successes, 3);
}

TEST_F(DataTest, AWreckRaisedAnywhereStaysAWreckUntilRepaired) {
    SetItemCount(kCoin, 100'000);
    SetItemCount(kDiamond, 1000);
    const struct {
        RoleType type;
        bool toTheTop;
    } raises[] = {{kTank, false}, {kPlane, false}, {kTank, true}};
    // The purse covers every raise, so a record that stays at 0 is due to the rule and not to a
    // refused purchase. The third round covers the jump to the highest level, which is a call of
    // its own.
    for (const auto& raise : raises) {
        Data::SavePlayer& record = raise.type == kTank ? data._savePlayers[0] : data._saveFollowC[0];
        record.Hp = 0;
        if (raise.toTheTop) {
            data.maxLVGameRoleBuy(raise.type, 0, success);
        } else {
            data.upLVGameRoleBuy(raise.type, 0, false, success);
        }
        // The maximum follows the new level even though the wreck itself gains nothing.
        EXPECT_EQ(record.MaxHp, data.PropertyOf(raise.type, 0).HpAt(GameDataSave::GetLevel(raise.type, 0)));
        EXPECT_EQ(record.Hp, 0);
    }
    EXPECT_EQ(LPlayerUtils::GetInt("Player0Hp"), 0);
    EXPECT_EQ(LPlayerUtils::GetInt("FollowC0Hp"), 0);
    EXPECT_EQ(successes, 3);
}

// A role handed over as an item, with the game ended before its hit points were stored, is read whole and not as a
// wreck whose repair finds nothing to mend.
TEST_F(DataTest, ARoleOwnedWithNothingStoredIsReadWhole) {
    for (const RoleType type : {kTank, kPlane}) {
        // Setting the item count hands the role over without BuyRole, so no hit points are stored
        // for it.
        SetItemCount(ItemID::GetRoleItemID(type, 2), 1);
        // Level 5 tells the right value from the level 1 default that a role not owned gets.
        LItemManager::Instance().UpgradeItemTo(ItemID::GetRoleItemID(type, 2), 5);
    }
    GameDataSave::ReadRoleProperty();
    for (const RoleType type : {kTank, kPlane}) {
        const Data::SavePlayer& record = data.SaveOf(type, 2);
        EXPECT_EQ(record.MaxHp, data.PropertyOf(type, 2).HpAt(5));
        EXPECT_EQ(record.Hp, record.MaxHp);
    }
    EXPECT_EQ(data._savePlayers[3].Hp, data.PlayerPropertys[3].HpAt(1));
}

TEST_F(DataTest, NothingIsSoldToARoleAtTheHighestLevel) {
    // The flag takes the role straight to the highest level.
    data.UPRoleLv(kTank, 0, true);
    SetItemCount(kCoin, 100'000);
    SetItemCount(kDiamond, 1000);
    // The three ways up are a paid level, a free one and the jump to the top. With a full purse,
    // only the level can be the reason for a refusal.
    data.upLVGameRoleBuy(kTank, 0, false, success);
    data.upLVGameRoleBuy(kTank, 0, true, success);
    data.maxLVGameRoleBuy(kTank, 0, success);

    EXPECT_EQ(GameDataSave::GetLevel(kTank, 0), costs.MaxLevel);
    EXPECT_EQ(data._savePlayers[0].Hp, data.PlayerPropertys[0].HpAt(costs.MaxLevel));
    EXPECT_EQ(ItemCount(kCoin), 100'000);
    EXPECT_EQ(ItemCount(kDiamond), 1000);
    EXPECT_FALSE(LPlayerUtils::HasKey(Data::RECORD_MAXLEVELID));
    EXPECT_EQ(successes, 0);
}

TEST_F(DataTest, ResultScreensOfferTheBestRoleThatCanStillBeBoughtOrRaised) {
    TarvelManager::GetInstance().bePopRole = true;
    EXPECT_EQ(data.getSettlePushRole(3), (Role{kPlane, 6}));
    GameDataSave::BuyRole(kTank, 5);
    EXPECT_EQ(data.getSettlePushRole(4), (Role{kTank, 4}));
    // Once the tanks are all owned, the best one that can still be raised is offered: 5, and then
    // 4 when 5 is at its highest level.
    for (int roleI = 1; roleI < 5; ++roleI) {
        GameDataSave::BuyRole(kTank, roleI);
    }
    EXPECT_EQ(data.getSettlePushRole(4).roleI, 5);
    GameDataSave::AddMaxLevel(kTank, 5);
    EXPECT_EQ(data.getSettlePushRole(4).roleI, 4);

    TarvelManager::GetInstance().bePopRole = false;
    // With the switch off, the role being played is offered instead.
    data.curPlayerI = 2;
    EXPECT_EQ(data.getSettlePushRole(4).roleI, 2);
}

TEST_F(DataTest, TheGaragePushesTheCrossoverRoleFirst) {
    Constant& constant = *Constant::self;
    bool& isPushing = TarvelManager::GetInstance().bePopRole;
    // Both rows are for 4, so the same question with 5 finds nothing and gives -1.
    constant.pushRole = {{4, kPlane, 3}, {4, kTank, 2}};
    isPushing = false;
    // Enough fragments for tank 5 get it pushed, as 6, even with the switch off; once it is bought
    // the answer is -1.
    SetItemCount(ItemID::SuiPian_RoleT_5, costs.buyTankCost[5].costDedirsNum);
    EXPECT_EQ(constant.GetPushRole(kTank, 4), 6);
    EXPECT_EQ(constant.GetPushRole(kPlane, 4), -1);
    GameDataSave::BuyRole(kTank, 5);
    EXPECT_EQ(constant.GetPushRole(kTank, 4), -1);

    isPushing = true;
    // The crossover plane, 7, goes before the 3 that the row for planes names.
    EXPECT_EQ(constant.GetPushRole(kPlane, 4), 7);
    EXPECT_EQ(constant.GetPushRole(kTank, 4), 2);
    EXPECT_EQ(constant.GetPushRole(kTank, 5), -1);
}

TEST_F(DataTest, RepairsArePricedByWhatIsLeft) {
    costs.repairCost = {{80, PayTypeEnum::Coin, 1}, {50, PayTypeEnum::Coin, 2}, {0, PayTypeEnum::Coin, 3}};
    // A row applies when the percentage is above its bound, so 90 costs 1 but 80 already costs 2.
    // 0 is above no bound and falls to the last row, at 3.
    for (const auto& [percent, price] : {std::pair{90, 1}, {80, 2}, {60, 2}, {30, 3}, {0, 3}}) {
        EXPECT_EQ(costs.getRepairCost(percent).value().costNum, price) << percent;
    }
    // At 100 percent there is nothing to repair, so there is no price at all.
    EXPECT_FALSE(costs.getRepairCost(100));

    // Below the first row only the first and the last count.
    costs.repairCost = {{80, PayTypeEnum::Coin, 1}, {-1, PayTypeEnum::Coin, 2}, {0, PayTypeEnum::Coin, 3}};
    // 0 is above the middle row's bound of -1, but that row's price of 2 is passed over for the
    // last row's 3.
    EXPECT_EQ(costs.getRepairCost(0).value().costNum, 3);
    costs.repairCost[0].repairPercent = -5;
    // Now 0 is above the first row's bound of -5, so the first row decides.
    EXPECT_EQ(costs.getRepairCost(0).value().costNum, 1);
    costs.repairCost.clear();
    EXPECT_FALSE(costs.getRepairCost(0));
}

TEST_F(DataTest, FragmentsThatAreOfNoUseBecomeCurrency) {
    // Five fragments towards a role that needs 20, with 8 diamonds in their place when they are of
    // no use.
    const BossRewardData reward{ItemEnum::SuiPian_RoleT_3, 5, true, 20, ReplaceItem::钻石, 8, ItemEnum::Role4_T};
    const GameItemData diamonds{ItemEnum::Diamond, 8};
    SetItemCount(ItemID::SuiPian_RoleT_3, 20);
    EXPECT_EQ(reward.Resolve(), diamonds);
    // With 19 held, one more is still wanted, so the fragments come, and all five of them.
    SetItemCount(ItemID::SuiPian_RoleT_3, 19);
    EXPECT_EQ(reward.Resolve(), (GameItemData{ItemEnum::SuiPian_RoleT_3, 5}));
    GameDataSave::BuyRole(kTank, 3);
    // The role is owned now, so even with 19 fragments held the reward turns into diamonds.
    EXPECT_EQ(reward.Resolve(), diamonds);
}

TEST_F(DataTest, PricesThatWouldSilentlyTakeDiamondsAreRefused) {
    // The price is refused when the table is loaded, long before a player could buy at it.
    EXPECT_THAT(SpawnError(R"({ "base": "state/roles",
                                "RoleCostData": { "upLVCost": [{ "each": 99, "costType": "Enargy" }] } })"),
                testing::HasSubstr("cannot be priced in Enargy"));
}

using PriceListTest = UnbootedGameTest;

TEST_F(PriceListTest, AHighestLevelWithoutAPriceIsNotSold) {
    // The empty price list has to be written before Boot, which is why this test uses the fixture
    // that does not start the game.
    WriteContent("tables/data/payConfig-vdesktop.xml", "<LPayConfigs><items></items></LPayConfigs>");
    Boot();
    // A full purse, so the refusal can only come from the missing price.
    SetItemCount(Constants::DIAMOND, 1000);
    Data::self->maxLVGameRoleBuy(RoleType::T_Tank, 0);
    EXPECT_TRUE(LogContains("no price for item 49"));
    EXPECT_EQ(ItemCount(Constants::DIAMOND), 1000);
    EXPECT_EQ(GameDataSave::GetLevel(RoleType::T_Tank, 0), 1);
}

}  // namespace
