/*
 * Checks how a JSON charge table becomes purchasable options and how an option's reward text is
 * carried out. The table is loaded by Initialize or by spawning the linker, and lookups then
 * answer from that load, so a table has to be written first. The reward test needs no table: it
 * reads what GiveReward passed to the FakeGame plugged in as UDataSupport::Instance.
 */
#include "engine/content/ContentCheck.h"
#include "services/utility/UPaymentConfigManager.h"
#include "state/storage/LPlayerUtils.h"
#include "tests/services/sdk/SdkTest.h"
#include "tests/services/utility/FakeGame.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

/// The copy reads its own prices, beside those of the SDK layer.
class UPayTest : public SdkTest {
protected:
    // Returns -99 when no option is found, which keeps that case apart from the -1 and 0 a found
    // option may carry.
    static float PriceOf(int itemId, int count) {
        const LPayItem* option = UPaymentConfigManager::GetPayConfigItem(itemId, count, DealPayReason::购买, true);
        return option ? option->priceInRMB : -99;
    }
};

// Options are split at | and their fields at _: the second field is the count, the eighth the
// charge id, the ninth the reward. The three options name charges 777, 11 and 0, which price as
// 6.5, as 0 for a charge missing from this table, and as -1 for no charge.
TEST_F(UPayTest, OptionsArePricedFromTheCopysChargeTableAlone) {
    // Charge 11 is the SDK layer's; 777 is the copy's only.
    WriteContent("tables/CFG/UDatapayConfig.json", R"({
        "items": [{"itemId": 2, "content": "1_5_0_0__0_0_777_1$2$5$$|1_6_0_0__0_0_11_1$2$6$$|1_7_0_0__0_0_0_1$2$7$$"}],
        "charges": [{"cId": 777, "money": "6.5", "desc": "5 coins", "isGift": "1", "param": "p", "skipMonth": 1}]})");
    Start();
    UPaymentConfigManager::Initialize();
    EXPECT_FLOAT_EQ(PriceOf(2, 5), 6.5F);
    EXPECT_FLOAT_EQ(PriceOf(2, 6), 0) << "the SDK layer's charge point is not the copy's";
    EXPECT_FLOAT_EQ(PriceOf(2, 7), -1);
    ASSERT_TRUE(UPaymentConfigManager::GetCharge(777));
    EXPECT_TRUE(UPaymentConfigManager::GetCharge(777)->isGift);
    // No option sells 99, but with false as the last argument the lookup still returns one, here
    // the largest and last listed.
    EXPECT_EQ(UPaymentConfigManager::GetPayConfigItem(2, 99, DealPayReason::购买, false)->count, 7);

    EXPECT_FALSE(LPaymentConfigManager::GetCharge(777));
    ASSERT_TRUE(LPaymentConfigManager::GetCharge(11));
    const LPayItem* own = LPaymentConfigManager::GetPayConfigItem(50, 1, DealPayReason::购买, true);
    ASSERT_TRUE(own);
    EXPECT_FLOAT_EQ(own->priceInRMB, LPaymentConfigManager::GetCharge(11)->money);
}

TEST_F(UPayTest, AMalformedTableSellsNothingAndAnUnreadablePriceIsNone) {
    Start();
    for (const char* document :
         {"", "not json", R"([{"itemId": 2}])", R"({"items": {"itemId": 2}, "charges": "no"})"}) {
        WriteContent("tables/CFG/UDatapayConfig.json", document);
        UPaymentConfigManager::Initialize();
        EXPECT_FALSE(UPaymentConfigManager::GetPayConfig(2)) << document;
    }
    // Damage stays local: the row with itemId "y" does not stop item 2 from loading, and the short
    // option 1_x still counts as its second. Money of "lots" reads as 0.
    WriteContent("tables/CFG/UDatapayConfig.json", R"({
        "items": [{"itemId": "y", "content": 7}, {"itemId": 2, "content": "1_5_0_0__0_0_777_1$2$5$$|1_x"}],
        "charges": [{"cId": 777, "money": "lots"}, 5]})");
    UPaymentConfigManager::Initialize();
    ASSERT_TRUE(UPaymentConfigManager::GetPayConfig(2));
    EXPECT_EQ(UPaymentConfigManager::GetPayConfig(2)->datas.Count(), 2);
    EXPECT_FLOAT_EQ(PriceOf(2, 5), 0);
    EXPECT_FLOAT_EQ(UPaymentConfigManager::GetCharge(777)->money, 0);
}

TEST_F(UPayTest, AStoreBuildMayHaveItsOwnPricesAndOptionsAreKnownByTheirIds) {
    WriteContent("tables/CFG/UDatapayConfig-vbaidu.json", R"({
        "items": [{"itemId": 50, "content": "1_1_0_0_30*4#31*2_0_0_777__0|1_2_0_0__0_0_777__7|1_3_0_0__0_0_777__x"}],
        "charges": [{"cId": 777, "money": 3}]})");
    WriteContent("tables/CFG/UDatapayConfig.json", R"({"items": [], "charges": []})");
    Start(R"({"publisher": {"symbol": "baidu"}})");
    Spawn(R"({"USDKLinker": {}})");
    RunFrames(1);
    ASSERT_TRUE(UPaymentConfigManager::GetPayConfig(50)) << "the build's own file comes before the plain one";
    const LPayItem* cheapest = UPaymentConfigManager::GetPayItem(0);
    ASSERT_TRUE(cheapest) << "an option of id 0 is indexed too";
    EXPECT_EQ(cheapest->count, 1);
    // The fifth field, 30*4#31*2, splits at # into pairs of item and count.
    const List<UInternalItem> fragments = UPayItem::PriceInFragments(*cheapest);
    ASSERT_EQ(fragments.Count(), 2);
    EXPECT_EQ(fragments[0].itemId, 30);
    EXPECT_EQ(fragments[0].Count, 4);
    EXPECT_EQ(fragments[1].Count, 2);
    EXPECT_EQ(UPaymentConfigManager::GetPayItem(7)->count, 2);
    EXPECT_FALSE(UPaymentConfigManager::GetPayItem(-2)) << "an option without an id is not indexed";
}

TEST_F(UPayTest, WithoutATableTheErrorLogNamesTheFile) {
    Start();
    UPaymentConfigManager::Initialize();
    EXPECT_THAT(logLines, Contains(HasSubstr("Initialize")));
    EXPECT_THAT(logLines,
                Contains(HasSubstr("计费表加载失败，请检查配置文件(CFG//UDatapayConfig)是否存在或者是否有效")));
    EXPECT_FALSE(UPaymentConfigManager::GetPayConfig(2));
}

TEST_F(UPayTest, RewardsGoThroughTheGameDataBridgeAndAllOrNone) {
    Start();
    FakeGame game;
    UDataSupport::Instance = &game;
    LPayItem option;
    // Rewards are split at * and their parts at $. Kind 1 adds 5 of item 2 or, for -3, uses 3 of
    // item 1; kind 2 levels item 30; kind 3 stores 7 under copyKey. The empty entry and kind 9
    // change nothing.
    option.giveReward = "1$2$5$$*1$1$-3$$**2$30$2$$*3$0$0$copyKey$7*9$1$1$$";
    UPayItem::GiveReward(option);
    EXPECT_THAT(game.changes, testing::ElementsAre("add 2 5", "use 1 3", "level 30 2"));
    EXPECT_EQ(UPlayerUtils::GetString("copyKey"), "7");

    game.changes.clear();
    // The first reward is valid, but the unreadable count x in the second must throw before
    // anything is granted.
    option.giveReward = "1$2$5$$*1$2$x$$";
    EXPECT_THROW(UPayItem::GiveReward(option), ContentError);
    EXPECT_THAT(game.changes, testing::IsEmpty());
    // The static pointer must not outlive the local game, and with it null GiveReward has to
    // return without throwing.
    UDataSupport::Instance = nullptr;
    option.giveReward = "1$2$5$$*2$30$2$$";
    UPayItem::GiveReward(option);
}

}  // namespace
