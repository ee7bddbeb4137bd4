/*
 * Checks that item counts change, announce themselves, reach the store and survive a crash or a
 * damaged item list, and that energy refills with the clock. The ItemListTest cases prepare files
 * or saved values before they boot the game or load the list, while the ItemTest and EnergyTest
 * cases work on the state their fixture gives them. Changes go through LItemManager, and the
 * listeners record them in static lists, which the tests compare with the stored text and with
 * ItemCount.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/DateTime.h"
#include "engine/platform/Files.h"
#include "engine/platform/Store.h"
#include "services/config/LPathConfig.h"
#include "state/EnargyMgr.h"
#include "state/GameDataSave.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"
#include "state/storage/LMD5Code.h"
#include "state/storage/LPlayerUtils.h"
#include "tests/game_support/GameTest.h"

namespace {

using ItemTest = GameTest;
using ItemListTest = UnbootedGameTest;

constexpr int kCoin = Constants::COIN;

LItemManager& Items() {
    return LItemManager::Instance();
}

TEST_F(ItemTest, ChangesAreStoredAndAnnouncedAndAShortSpendIsNeither) {
    static List<int> changes;
    const OnEvent::Function listener = [](Referable*, const LGameEvent& evt) {
        // The lambda captures nothing, so the list it fills has to be static.
        changes.Add(static_cast<const LItemCountChangeEvent&>(evt).nums);
    };
    LGameEventDispatcher::addListener(LItemCountChangeEvent::kTag, listener);
    const LogData reason = LogData::Get(LPayReason::购买物品, ItemID::Relive, 1);

    Items().AddItem(kCoin, 120);
    // The count is stored scrambled, under "itemNum" followed by the item's id, which is 2 for
    // coins.
    EXPECT_EQ(LPlayerUtils::GetString("itemNum2"), LMD5Code::Encode("120"));
    EXPECT_FALSE(Items().UseItem(kCoin, 121, reason));
    EXPECT_TRUE(Items().UseItem(kCoin, 100, reason));
    EXPECT_FALSE(LogContains("消耗原因"));
    EXPECT_TRUE(Items().UseItem(kCoin, 20, std::nullopt));
    EXPECT_TRUE(LogContains("消耗原因"));
    // Even a spend of nothing is refused for id 999.
    EXPECT_FALSE(Items().UseItem(999, 0, reason));

    EXPECT_EQ(ItemCount(kCoin), 0);
    // 120 - 100 - 20 leaves 0. The refused spends of 121 and of item 999 leave no entry here.
    EXPECT_THAT(changes, testing::ElementsAre(120, -100, -20));
}

List<std::string> heard;

void Hear(std::string_view who, const LGameEvent& evt) {
    const auto& change = static_cast<const LItemCountChangeEvent&>(evt);
    heard.Add(fmt::format("{} {} {}", who, change.itemId, change.nums));
}

TEST_F(ItemTest, AChangeMadeByAListenerIsWholeBeforeTheOuterOneGoesOn) {
    // A gift of coins brings diamonds with it.
    const OnEvent::Function first = [](Referable*, const LGameEvent& evt) {
        Hear("first", evt);
        // The diamonds' own event comes back to this listener. Without the check on the id it
        // would add diamonds again for each event, without end.
        if (static_cast<const LItemCountChangeEvent&>(evt).itemId == kCoin) {
            Items().AddItem(Constants::DIAMOND, 7);
        }
    };
    const OnEvent::Function second = [](Referable*, const LGameEvent& evt) { Hear("second", evt); };
    LGameEventDispatcher::addListener(LItemCountChangeEvent::kTag, first);
    LGameEventDispatcher::addListener(LItemCountChangeEvent::kTag, second);

    Items().AddItem(kCoin, 5);

    // Coins are item 2 and diamonds item 1. The first listener hears the coins and adds diamonds,
    // and both listeners hear of those before the second one hears of the coins.
    EXPECT_THAT(heard, testing::ElementsAre("first 2 5", "first 1 7", "second 1 7", "second 2 5"));
    EXPECT_EQ(LPlayerUtils::GetString("itemNum1"), LMD5Code::Encode("7"));
    EXPECT_EQ(ItemCount(kCoin), 5);
}

TEST_F(ItemTest, AHugeGrantStopsAtTheLargestCount) {
    Items().AddItem(kCoin, 5);
    // 5 + kMaxInt does not fit an int, so the count has to stop at the limit instead of wrapping
    // to a negative number.
    Items().AddItem(kCoin, kMaxInt);
    EXPECT_EQ(ItemCount(kCoin), kMaxInt);
}

TEST_F(ItemListTest, ACrashInsideAFrameLosesThatFrameWhole) {
    const std::string storePath = Files::DataFolder() + "/store.db";
    // Closed before the fork, so that parent and child do not share an open store. Each opens its
    // own.
    Store::Close();
    if (fork() == 0) {
        Store::Open(storePath);
        Boot();
        SetItemCount(kCoin, 100'000);
        // The finished frame brings the 100'000 coins to the disk. The purchase that follows
        // belongs to a frame that never ends.
        RunFrames(1);
        Data::self->upLVGameRoleBuy(RoleType::T_Tank, 0, false);
        // _exit runs no destructors, so the child cannot shut the engine down in good order and
        // save on the way. Code 0 tells the parent that the purchase did happen in memory: fewer
        // coins, and level 2.
        _exit(ItemCount(kCoin) < 100'000 && GameDataSave::GetLevel(RoleType::T_Tank, 0) == 2 ? 0 : 1);
    }
    // A wait that fails leaves -1, and a child killed by a signal gives a status other than 0, so
    // both stop the test here.
    int status = -1;
    wait(&status);
    ASSERT_EQ(status, 0) << "the level was not bought";

    Store::Open(storePath);
    Boot();
    // Coins and level must go back together. The price paid without the level, or the level
    // without the price, would be half a frame.
    EXPECT_EQ(ItemCount(kCoin), 100'000);
    EXPECT_EQ(GameDataSave::GetLevel(RoleType::T_Tank, 0), 1);
}

TEST_F(ItemListTest, AnUpdatedListMayBeScrambledAndItsOrderHolds) {
    const char* list = R"(<a><i itemId="2" name="old"/><i itemId="1"/><i itemId="7"/><i itemId="2" name="new"/></a>)";
    // An updated list is read from this path, here in its scrambled form.
    Files::Write(LPathConfig::getFilePath(ConfigType::XML, "items", true), LMD5Code::Encode(list));
    Items().LoadConfig();
    Items().AddItem(1, 5);
    Items().AddItem(2, 120);
    Items().UpgradeItemTo(1, 3);

    EXPECT_TRUE(LogContains("存在相同的物品信息 : 2"));
    EXPECT_EQ(Items().GetItem(2)->name, "new");
    // Each entry is id, count and level. Item 2 keeps the place of its first mention although the
    // later one gives its name, and item 7, of which the player has none, is left out.
    EXPECT_EQ(Items().GetItemDataString(), "2_120_1,1_5_3,");
}

TEST_F(ItemListTest, ADamagedUpdateFallsBackOnTheShippedList) {
    Files::Write(Files::DataFolder() + "/XML/items.xml", R"(<a><i itemId="x"/></a>)");
    Boot();
    EXPECT_TRUE(LogContains("XML/items.xml is damaged"));
    EXPECT_TRUE(GameDataSave::BeHas(RoleType::T_Tank, 0));
}

TEST_F(ItemListTest, ARunWithoutTheListCostsThePlayerNothing) {
    // Both values are saved before the boot without a list, and must still be there after the
    // reboot with one.
    LPlayerUtils::Save("itemNum11", LMD5Code::Encode("1"));
    LPlayerUtils::Save("Player1MaxHp", 2500);
    WriteContent("tables/data/items.xml", "<ArrayOfItem><Item");
    Boot();
    RunSeconds(2);
    // Saving while the list is missing is the moment when defaults could overwrite what the player
    // had.
    GameDataSave::SaveRoleProperty();
    EXPECT_TRUE(LogContains("data/items is damaged"));

    // With the cut-off file gone from the scratch folder, the shipped list beneath it is found
    // again.
    Files::Delete(ScratchFolder() + "/content/tables/data/items.xml");
    Reboot();
    EXPECT_TRUE(GameDataSave::BeHas(RoleType::T_Tank, 1));
    EXPECT_EQ(Data::self->_savePlayers[1].MaxHp, 2500);
    EXPECT_EQ(ItemCount(ItemID::Physical), EnargyMgr::self->MAX_NUM);
}

/// Five points, one in 300 s.
class EnergyTest : public GameTest {
protected:
    EnergyTest() { WallClock::Set(start); }

    // The seconds count from start and not from the last call, so two calls with 700 have no time
    // between them.
    int EnergyAfter(int seconds) {
        WallClock::Set(start + TimeSpan::FromSeconds(seconds));
        EnargyMgr::self->updateEnargyTime();
        return ItemCount(ItemID::Physical);
    }

    const DateTime start{2027, 3, 5, 10};
};

TEST_F(EnergyTest, TimeAboveTheMaximumIsCreditedLater) {
    EnargyMgr::self->AddEnargy(2);
    EnargyMgr::self->updateEnargy(1);
    EXPECT_EQ(EnergyAfter(700), 6);
    EnargyMgr::self->updateEnargy(4);
    // 5 + 2 - 1 = 6 is above the maximum, so the 700 s add nothing at first. Once 4 are spent, 2
    // are left, and the two whole periods in those 700 s bring them to 4.
    EXPECT_EQ(EnergyAfter(700), 4);
}

TEST_F(EnergyTest, APartPeriodCarriesOverAndAClockPutBackCreditsNothing) {
    SetItemCount(ItemID::Physical, 1);
    EnargyMgr& energy = *EnargyMgr::self;
    EXPECT_EQ(EnergyAfter(0), 1);
    // 750 s hold two periods of 300 s, so 1 becomes 3. The period's start moves on by 600 s, and
    // of the third period 150 s have passed and 150 s, or 02:30, remain.
    EXPECT_EQ(EnergyAfter(750), 3);
    EXPECT_EQ(Store::GetString("startEnargyTime"), (start + TimeSpan::FromSeconds(600)).ToString());
    EXPECT_EQ(energy.getSubTime(), "02:30");
    // Put back to 700 s before the period began, the clock has that much and a whole period to go.
    EXPECT_EQ(EnergyAfter(-100), 3);
    // The clock stands 700 s before the stored start at 600 s, and 700 + 300 = 1000. The start
    // itself stays, so at 900 s exactly one period is complete.
    EXPECT_EQ(energy.subTime, 1000);
    EXPECT_EQ(EnergyAfter(900), 4);
}

TEST_F(EnergyTest, AnUnreadableStartBeginsTheWaitAnew) {
    SetItemCount(ItemID::Physical, 1);
    Store::SetString("beEnaryTime", "1");
    Store::SetString("startEnargyTime", "yesterday");
    // Reads the stored values again, now with a start that is no date. The next update takes the
    // current time as the start, and the first point comes 300 s after it.
    EnargyMgr::self->getEnargyData();
    EXPECT_EQ(EnergyAfter(0), 1);
    EXPECT_EQ(Store::GetString("startEnargyTime"), start.ToString());
    EXPECT_EQ(EnergyAfter(300), 2);
}

}  // namespace
