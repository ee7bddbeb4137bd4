/*
 * Runs the prize wheel and the lucky hunt in the real engine with a fixed random seed. Wheel tests
 * tap the start button, step frames until the wheel rests and compare the angle on screen with the
 * sector and the stop angle that were drawn. Hunt tests start a hunt and compare item counts right
 * away, because the rewards are added before the reveal that shows them. Tests that need to tell
 * fixed from drawn finds use small tables written before the game starts, and the others use the
 * game's own.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Store.h"
#include "engine/ui/Image.h"
#include "flow/boot/InitSet.h"
#include "menus/roles/RoleButtons.h"
#include "shop/lucky/LuckyData.h"
#include "shop/lucky/PanelLotteryGet.h"
#include "shop/lucky/PanelLotteryModule.h"
#include "shop/lucky/PanelLuckyGet.h"
#include "shop/rewards/PanelLucky.h"
#include "state/storage/SaveDataManager.h"
#include "state/tables/Constant.h"
#include "tests/menus/hubs/HubTest.h"

namespace {

// A special hunt of four finds in six slots, whose fixed rows and drawn row give items that tell them apart.
constexpr auto kHuntTables = R"({
    "LuckyData": {
        "costLuckyDatas": [{ "payType": "Diamond", "findNums": 1, "costNums": 20 },
                           { "payType": "Coin", "findNums": 4, "costNums": 1000 }],
        "nomalRewardDatas": [{ "getItemId": "Physical", "rewardNums": 1, "percent": 10 },
                             { "getItemId": "Coin", "rewardNums": 1, "percent": 90 }],
        "specialRewardDatas": [{ "getItemId": "SuiPian_RoleT_4", "rewardNums": 3, "percent": 5, "isCanReplace": true,
                                 "replaceRoleID": "Role5_T", "thresholdCount": 30, "replaceItem": "钻石",
                                 "replaceCount": 7 }],
        "fixRewardDatas": [{ "getItemId": "SuiPian_RoleP_3", "rewardNums": 1, "percent": 1 },
                           { "getItemId": "SuiPian_RoleP_4", "rewardNums": 1, "percent": 1 }]
    }
})";

// The special table has this one row, so every find that is not a fixed reward gives this item.
constexpr int kDrawnFragment = ItemID::SuiPian_RoleT_4;
constexpr int kFixedRow0 = ItemID::SuiPian_RoleP_3;
constexpr int kFixedRow1 = ItemID::SuiPian_RoleP_4;
// A limit for waiting, so that a wheel that does not stop fails the test instead of hanging it.
// Ordinary turns are held to a shorter time where they are checked.
constexpr float kLongestTurn = 9;  // seconds

class LuckyPanelsTest : public HubTest {
protected:
    // Without an argument the game's own tables are used. Replacement tables have to be written
    // before Start, so that they are in place when the game reads them.
    void StartWithTables(const char* tables = nullptr) {
        if (tables) {
            WriteContent("templates/lucky/LuckyData.json", tables);
        }
        Start();
        Templates::Build("lucky/LuckyData", Json());
        RunFrames(1);
        // A limit of 0 means no daily cap, so a test may hunt or turn as often as it likes.
        InitSet::self->LimitLuckNum = 0;
        // Seeded last, so that random numbers used while starting do not shift the draws of the
        // test.
        Random::Seed(11);
    }

    // Gives -1 as long as no fixed reward has been stored.
    static int FixedRowInStore() { return SaveDataManager::ReadData<int>("CurFixDisbreID", -1); }

    /// Runs frames until the wheel rests; false if it turns for longer than any turn should. Notes in `turnedBack`
    /// whether the final approach ever turned the wheel the wrong way.
    bool WaitForRest(float& seconds, float frameSeconds = kFrame) {
        const PanelLotteryModule& wheel = *PanelLotteryModule::self;
        seconds = 0;
        turnedBack = false;
        // Counts the time of the frames it asked for, not that of the machine, so the result does
        // not depend on how fast the test runs.
        while (wheel.mState != RotateState::None && seconds < kLongestTurn) {
            // Read before the frame: the frame that ends the approach is still judged, while the
            // one that begins it is not.
            const bool approaching = wheel.mState == RotateState::Adjust;
            const float before = wheel._tmpAngle;
            RunFrames(1, frameSeconds);
            seconds += frameSeconds;
            // In the approach the angle may only fall, so any rise means a turn backwards. Once
            // noted, it stays noted for the rest of this wait.
            turnedBack = turnedBack || (approaching && wheel._tmpAngle > before);
        }
        return wheel.mState == RotateState::None;
    }

    /// The sector whose middle is nearest the pointer.
    static int SectorUnderPointer() {
        // The sectors are 60 degrees wide and pass the pointer as the shown angle falls. Shown 120
        // gives 240 / 60 = 4; shown 0 gives 6, which the remainder turns back into sector 0.
        return static_cast<int>(std::lround((360 - PanelLotteryModule::self->ShownAngle()) / 60)) % 6;
    }

    /// How far the wheel rests past its drawn stop angle, in degrees from -180 to 180.
    static float PastStopAngle() {
        const PanelLotteryModule& wheel = *PanelLotteryModule::self;
        // At rest on the stop, the shown angle and the stop angle add up to 360 or a multiple of
        // it. Shown 120 with stop 240 gives 900 - 360 = 540, remainder 180, and so 0. The large
        // 900 keeps the dividend positive, because fmod keeps its sign.
        return std::fmod(900 - wheel.ShownAngle() - wheel.rotateAngle, 360.0f) - 180;
    }

    // Describes the latest call of WaitForRest, which resets it.
    bool turnedBack = false;
};

TEST_F(LuckyPanelsTest, EveryTurnRestsWithItsDrawnSectorUnderThePointerAndPaysItsPrize) {
    StartWithTables();
    SetItemCount(kDiamonds, 10000);
    PanelLotteryModule::OpenPanel();
    RunSeconds(kSettleSeconds);
    PanelLotteryModule& wheel = *PanelLotteryModule::self;
    for (int turn = 0; turn < 14; ++turn) {
        // Read before the tap, since both the price and the prize are booked before the wheel has
        // come to rest.
        const int coins = ItemCount(kCoins);
        const int diamonds = ItemCount(kDiamonds);
        Tap("Side/Start", 0);
        float seconds = 0;
        ASSERT_TRUE(WaitForRest(seconds)) << "turn " << turn;
        const int sector = wheel.mRewardIndex;
        SCOPED_TRACE(fmt::format("turn {}, sector {}, stop angle {}, shown {}", turn, sector, wheel.rotateAngle,
                                 wheel.ShownAngle()));
        if (turn == 0) {
            EXPECT_EQ(sector, 4);
        }
        // The stop lies from 20 degrees before the sector's middle to 19 after it. For sector 4
        // that is 220 to 259, at least 10 degrees clear of its borders at 210 and 270.
        EXPECT_GE(wheel.rotateAngle, 60 * sector - 20);
        EXPECT_LE(wheel.rotateAngle, 60 * sector + 19);
        // It rests on the drawn angle, and so inside the sector.
        EXPECT_NEAR(PastStopAngle(), 0, 0.01f);
        EXPECT_EQ(SectorUnderPointer(), sector);
        EXPECT_FALSE(turnedBack);
        EXPECT_LT(seconds, 7.5f);

        const LotteryModuleRewardItem& prize = wheel.rewardShown[sector];
        // The first turn is free, the next two cost 10 diamonds each and the later ones 20.
        const int price = turn == 0 ? 0 : turn < 3 ? 10 : 20;
        // Prizes of any other kind leave both currencies alone, apart from the price.
        const int wonCoins = prize.itemType == ItemEnum::Coin ? prize.getNum : 0;
        const int wonDiamonds = prize.itemType == ItemEnum::Diamond ? prize.getNum : 0;
        EXPECT_EQ(ItemCount(kCoins), coins + wonCoins);
        EXPECT_EQ(ItemCount(kDiamonds), diamonds - price + wonDiamonds);
        EXPECT_TRUE(PanelLotteryGet::bePanelActive());
        // The prize panel closes by itself within this time, which also clears the way for the
        // next tap.
        RunSeconds(2.1f);
        EXPECT_FALSE(PanelLotteryGet::bePanelActive());
    }
    // Without a daily cap there is no count to show.
    EXPECT_FALSE(wheel.limitNum->Owner().IsActive());
}

// A busy screen draws fewer frames, each turning the wheel further: it still comes to rest on the drawn angle, and not
// on the next sector or the line between them.
// So that a wheel left alone is not drawn again and again for its decoration.
TEST_F(LuckyPanelsTest, TheLightAndTheLampsRoundTheWheelMoveAsItOpensAndComeToRest) {
    StartWithTables();
    PanelLotteryModule::OpenPanel();
    RunSeconds(kSettleSeconds);
    ExpectDecorationToComeToRest(PanelLotteryModule::self->Owner());
}

TEST_F(LuckyPanelsTest, OnLongFramesTheWheelStillRestsOnItsDrawnAngle) {
    StartWithTables();
    SetItemCount(kDiamonds, 10000);
    PanelLotteryModule::OpenPanel();
    RunSeconds(kSettleSeconds);
    const PanelLotteryModule& wheel = *PanelLotteryModule::self;
    // Thirty and twenty frames a second.
    for (const float frameSeconds : {1 / 30.0f, 0.05f}) {
        for (int turn = 0; turn < 8; ++turn) {
            Tap("Side/Start", 0);
            float seconds = 0;
            ASSERT_TRUE(WaitForRest(seconds, frameSeconds));
            SCOPED_TRACE(fmt::format("frames of {} s, turn {}, sector {}, stop angle {}, shown {}", frameSeconds, turn,
                                     wheel.mRewardIndex, wheel.rotateAngle, wheel.ShownAngle()));
            EXPECT_EQ(SectorUnderPointer(), wheel.mRewardIndex);
            EXPECT_NEAR(PastStopAngle(), 0, 0.01f);
            EXPECT_FALSE(turnedBack);
            RunSeconds(2.1f);
        }
    }
}

// A slow machine draws fewer frames a second: its turns last as long as they do at full speed, and no longer. Where
// the final approach begins, and so how far it has left to go, differs from frame to frame, so a turn is matched with
// the turns at full speed as a whole rather than one by one.
TEST_F(LuckyPanelsTest, TurnsLastAsLongOnASlowMachineAsAtFullSpeed) {
    StartWithTables();
    SetItemCount(kDiamonds, 10000);
    PanelLotteryModule::OpenPanel();
    RunSeconds(kSettleSeconds);
    PanelLotteryModule& wheel = *PanelLotteryModule::self;
    // One stop for each sector, from the lowest possible, -20 for sector 0, to the highest, 319
    // for sector 5.
    const int stopAngles[] = {-20, 79, 139, 200, 260, 319};
    struct Turns {
        float longest = 0;
        float total = 0;
    };
    const auto turnFor = [&](float frameSeconds) {
        Turns turns;
        for (const int stopAngle : stopAngles) {
            Tap("Side/Start", 0);
            // Replaces what the tap has just drawn, so that each frame rate runs the same six
            // stops. Angle and sector have to be changed together: 139 gives (139 + 380) / 60 = 8,
            // and 8 % 6 = 2.
            wheel.rotateAngle = static_cast<float>(stopAngle);
            wheel.mRewardIndex = (stopAngle + 380) / 60 % 6;
            float seconds = 0;
            // EXPECT and not ASSERT, because ASSERT returns nothing and this lambda has to return
            // its turns.
            EXPECT_TRUE(WaitForRest(seconds, frameSeconds)) << "frames of " << frameSeconds << " s";
            turns.longest = std::max(turns.longest, seconds);
            turns.total += seconds;
            RunSeconds(2.1f);
        }
        return turns;
    };
    const Turns atFullSpeed = turnFor(kFrame);
    for (const float frameSeconds : {1 / 30.0f, 1 / 13.0f, 1 / 10.0f}) {
        const Turns slow = turnFor(frameSeconds);
        SCOPED_TRACE(fmt::format("frames of {} s: {} s in all, the longest {} s; at full speed {} s and {} s",
                                 frameSeconds, slow.total, slow.longest, atFullSpeed.total, atFullSpeed.longest));
        EXPECT_LE(slow.longest, atFullSpeed.longest + 0.5f);
        // Compares the average length of a turn over the six stops, while the line above holds the
        // longest one.
        EXPECT_NEAR(slow.total / std::size(stopAngles), atFullSpeed.total / std::size(stopAngles), 0.5f);
    }
}

TEST_F(LuckyPanelsTest, TheWheelTurnsAndItsPrizeCloseOnTheRealClockWhileTheGameStandsStill) {
    StartWithTables();
    PanelLotteryModule::OpenPanel();
    RunSeconds(kSettleSeconds);
    // Stops the game clock. The wheel and the closing of its prize have to go on by the real one.
    Time::SetScale(0);
    RunFrames(1);
    Tap("Side/Start", 0);
    float seconds = 0;
    ASSERT_TRUE(WaitForRest(seconds));
    EXPECT_EQ(ItemCount(kCoins), 1000);
    EXPECT_TRUE(PanelLotteryGet::bePanelActive());
    RunSeconds(2.1f);
    EXPECT_FALSE(PanelLotteryGet::bePanelActive());
    // Sets the clock going again for whatever runs after this test.
    Time::SetScale(1);
}

TEST_F(LuckyPanelsTest, AWheelThatThePauseStopsInItsFinalApproachStillRestsOnItsPrize) {
    StartWithTables();
    PanelLotteryModule::OpenPanel();
    RunSeconds(kSettleSeconds);
    const PanelLotteryModule& wheel = *PanelLotteryModule::self;
    for (int turn = 0; turn < 4; ++turn) {
        // Enough for any turn, whatever the earlier turns have cost or paid.
        SetItemCount(kDiamonds, 100);
        Tap("Side/Start", 0);
        // Steps to the moment the final approach begins, because the pause has to fall exactly
        // there.
        for (int frame = 0; frame < 400 && wheel.mState != RotateState::Adjust; ++frame) {
            RunFrames(1);
        }
        ASSERT_EQ(wheel.mState, RotateState::Adjust) << "turn " << turn;
        Time::SetScale(0);
        float seconds = 0;
        // The result is kept, so that the clock runs again before a failed ASSERT can leave the
        // test.
        const bool rests = WaitForRest(seconds);
        Time::SetScale(1);
        ASSERT_TRUE(rests) << "turn " << turn;
        EXPECT_EQ(SectorUnderPointer(), wheel.mRewardIndex) << "turn " << turn << ", shown " << wheel.ShownAngle();
        EXPECT_FALSE(turnedBack) << "turn " << turn;
        RunSeconds(2.1f);
    }
}

TEST_F(LuckyPanelsTest, TheDailyCountsStartAgainOnEveryNewDayOfTheYearAndOnlyThen) {
    StartWithTables();
    // A cap of two a day, which the wheel and the normal hunt reach below and the special hunt
    // does not.
    InitSet::self->LimitLuckNum = 2;
    struct Case {
        DateTime counted;
        DateTime later;
        bool kept;
    };
    // What decides is the day's number within the year. 6 March 2027 and 5 March 2028 are both day
    // 65, so the counts are kept although a year lies between them. A new row must not begin on
    // the day number that the row before it ended on, or its counts would not start from zero.
    const Case cases[] = {
        {DateTime(2027, 3, 5, 0, 1), DateTime(2027, 3, 5, 23, 59), true},
        {DateTime(2027, 1, 31, 23), DateTime(2027, 2, 1, 1), false},  // a month's end
        {DateTime(2027, 2, 28, 12), DateTime(2027, 3, 1, 12), false},
        {DateTime(2027, 12, 31, 23), DateTime(2028, 1, 1, 1), false},   // a year's end
        {DateTime(2028, 12, 31, 12), DateTime(2029, 1, 1, 12), false},  // day 366 of a leap year
        {DateTime(2027, 3, 6), DateTime(2028, 3, 5), true},             // day 65 of both years
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(fmt::format("{} to {}", row.counted.ToString(), row.later.ToString()));
        WallClock::Set(row.counted);
        // Reading the counts on a new day is what resets them. These calls clear what the previous
        // row has left before anything is added.
        PanelLotteryModule::GetLotteryLimitNum();
        PanelLucky::GetNomalLuckLimitNum();
        PanelLucky::GetSpeicalLuckLimitNum();
        PanelLotteryModule::AddLotteryLimitNum();
        PanelLotteryModule::AddLotteryLimitNum();
        PanelLucky::AddLuckLimitNum(LuckyData::kNormal);
        PanelLucky::AddLuckLimitNum(LuckyData::kNormal);
        PanelLucky::AddLuckLimitNum(LuckyData::kSpecial);

        WallClock::Set(row.later);
        PanelLotteryModule::GetLotteryLimitNum();
        PanelLucky::GetNomalLuckLimitNum();
        PanelLucky::GetSpeicalLuckLimitNum();
        EXPECT_EQ(PanelLotteryModule::lotteryLimitNum, row.kept ? 2 : 0);
        EXPECT_EQ(PanelLucky::curNomalLuckLimitNum, row.kept ? 2 : 0);
        EXPECT_EQ(PanelLucky::curSpeicalLuckLimitNum, row.kept ? 1 : 0);
        // The check is true once the cap is reached: 2 of 2 for the wheel and the normal hunt, but
        // only 1 of 2 for the special hunt.
        EXPECT_EQ(PanelLotteryModule::CheckLotteryLimitNum(), row.kept);
        EXPECT_EQ(PanelLucky::CheckNomalLuckLimitNum(), row.kept);
        EXPECT_FALSE(PanelLucky::CheckSpeicalLuckLimitNum());
        EXPECT_EQ(Store::GetInt("lotteryLimitNum"), PanelLotteryModule::lotteryLimitNum);
        EXPECT_EQ(Store::GetInt("curNomalLuckLimitNum"), PanelLucky::curNomalLuckLimitNum);
        // The store keeps the number of the day as a float, without its year.
        EXPECT_EQ(Store::GetFloat("lastSpeicalLuckDayTm"), static_cast<float>(row.later.DayOfYear()));
    }
}

TEST_F(LuckyPanelsTest, FixedRewardsAlternateAndAHuntWhoseFixedPlaceFallsPastItsFindsHasNone) {
    StartWithTables(kHuntTables);
    SetItemCount(kCoins, 100000);
    PanelLucky::OpenPanel();
    RunSeconds(kSettleSeconds);
    constexpr int kHunts = 16;
    List<int> fixedRows;
    int huntsWithoutFixed = 0;
    for (int hunt = 0; hunt < kHunts; ++hunt) {
        const int before0 = ItemCount(kFixedRow0);
        const int before1 = ItemCount(kFixedRow1);
        const int drawn = ItemCount(kDrawnFragment);
        // Read before the hunt, to show that a hunt without a fixed reward leaves the stored row
        // as it was.
        const int storedRow = FixedRowInStore();
        // Called directly instead of tapped. The rewards are in the player's items when it
        // returns, before the reveal.
        PanelLucky::self->BtnFind(LuckyData::kSpecial);
        const int got0 = ItemCount(kFixedRow0) - before0;
        const int got1 = ItemCount(kFixedRow1) - before1;
        ASSERT_LE(got0 + got1, 1) << "hunt " << hunt;
        // Each drawn find gives 3 fragments: four finds make 12, or 9 when a fixed reward has
        // taken one of the places.
        EXPECT_EQ(ItemCount(kDrawnFragment) - drawn, 3 * (4 - got0 - got1)) << "hunt " << hunt;
        if (got0 + got1 == 0) {
            ++huntsWithoutFixed;
            EXPECT_EQ(FixedRowInStore(), storedRow);
        } else {
            fixedRows.Add(got0 == 1 ? 0 : 1);
            EXPECT_EQ(FixedRowInStore(), fixedRows.Last());
        }
        // Keeps the fragments below the row's thresholdCount of 30, which three hunts of 12 would
        // pass.
        SetItemCount(kDrawnFragment, 0);
        RunSeconds(2);
        PanelLuckyGet::self->exitPanel();
    }
    // Together with the minimum of three fixed rewards below, makes sure that both kinds of hunt
    // occurred and that the alternation went there and back.
    EXPECT_GT(huntsWithoutFixed, 0);
    EXPECT_FALSE(PanelLucky::self->nomalLimitNum->Owner().IsActive());
    EXPECT_FALSE(PanelLucky::self->specialLimitNum->Owner().IsActive());
    EXPECT_FALSE(PanelLuckyGet::self->limitNum->Owner().IsActive());
    ASSERT_GE(fixedRows.Count(), 3);
    for (int i = 0; i < fixedRows.Count(); ++i) {
        // The sequence begins with row 1 and then goes 0, 1, 0. Hunts without a fixed reward do
        // not disturb it.
        EXPECT_EQ(fixedRows[i], i % 2 == 0 ? 1 : 0) << "fixed reward " << i;
    }
    EXPECT_EQ(ItemCount(kCoins), 100000 - kHunts * 1000);
}

TEST_F(LuckyPanelsTest, AFragmentOfAnOwnedRoleTurnsIntoDiamondsAndShowsThem) {
    StartWithTables(kHuntTables);
    SetItemCount(kCoins, 1000);
    // The role that the drawn row names in replaceRoleID; owning it is what turns the fragments
    // into diamonds.
    SetItemCount(ItemID::Role5_T, 1);
    PanelLucky::OpenPanel();
    RunSeconds(kSettleSeconds);
    PanelLucky::self->BtnFind(LuckyData::kSpecial);
    const int fixed = ItemCount(kFixedRow0) + ItemCount(kFixedRow1);
    EXPECT_EQ(ItemCount(kDrawnFragment), 0);
    // Each replaced find gives 7 diamonds: 28 for four finds, or 21 if one was a fixed reward.
    EXPECT_EQ(ItemCount(kDiamonds), 7 * (4 - fixed));
    const Sprite diamond = Constant::self->getItemImg(kDiamonds);
    int diamondSlots = 0;
    for (const Ref<Image>& picture : PanelLuckyGet::self->rewardItemImg) {
        // Counts active slots only, since a hidden one may hold a picture too.
        diamondSlots += picture->Owner().IsActive() && picture->sprite == diamond ? 1 : 0;
    }
    EXPECT_EQ(diamondSlots, 4 - fixed);
}

TEST_F(LuckyPanelsTest, AHuntShowsItsFragmentsOnTheGarageUnderIt) {
    StartWithTables(kHuntTables);
    SetItemCount(kCoins, 1000);
    OpenHub(kTank, 4);
    RunSeconds(kSettleSeconds);
    // Refers to the live label of the garage, so the change is seen without opening the garage
    // again.
    const Text& debris = *PanelSelectTank::self->roleButtons->unLockDebrisCost;
    ASSERT_EQ(debris.text, "(0/30)");
    PanelLucky::OpenPanel();
    RunSeconds(kSettleSeconds);
    PanelLucky::self->BtnFind(LuckyData::kSpecial);
    // With no fragments the label would read as it did before, and the comparison below would
    // prove nothing.
    ASSERT_GT(ItemCount(kDrawnFragment), 0);
    EXPECT_EQ(debris.text, fmt::format("({}/30)", ItemCount(kDrawnFragment)));
}

TEST_F(LuckyPanelsTest, TheFirstNormalHuntGivesTheFirstRowAndItsButtonsWaitForTheReveal) {
    StartWithTables(kHuntTables);
    SetItemCount(kDiamonds, 40);
    PanelLucky::OpenPanel();
    RunSeconds(kSettleSeconds);
    const int energy = ItemCount(ItemID::Physical);
    // No wait after the tap: the reward has to be there already, while the buttons have to be
    // hidden still.
    Tap("Normal/Find", 0);
    EXPECT_EQ(ItemCount(ItemID::Physical), energy + 1);
    // Marks in the store that the first normal hunt has had its guaranteed row.
    EXPECT_EQ(Store::GetString("beGetNomalRewardData"), "1");
    EXPECT_FALSE(PanelLuckyGet::self->btnBackTF->IsActive());

    // The special hunt shows its buttons 0.3 s a find after the first, and 0.4 s after the last pops.
    PanelLuckyGet::self->exitPanel();
    SetItemCount(kCoins, 1000);
    PanelLucky::self->BtnFind(LuckyData::kSpecial);
    // The finds pop at 0, 0.3, 0.6 and 0.9 s, and the buttons follow at 1.3 s. So 1.25 s is just
    // too early and 1.35 s is enough.
    RunSeconds(1.25f);
    EXPECT_FALSE(PanelLuckyGet::self->canClick);
    EXPECT_FALSE(PanelLuckyGet::self->btnBackTF->IsActive());
    RunSeconds(0.1f);
    EXPECT_TRUE(PanelLuckyGet::self->canClick);
    EXPECT_TRUE(PanelLuckyGet::self->btnBackTF->IsActive());
    // The button for another hunt comes later than the back button: hidden at 1.35 s, shown at 1.6
    // s.
    EXPECT_FALSE(PanelLuckyGet::self->btnAgainTF->IsActive());
    RunSeconds(0.25f);
    EXPECT_TRUE(PanelLuckyGet::self->btnAgainTF->IsActive());
}

// What a hunt found waits for the player's tap: the light behind it turns as the finds pop and comes to rest, so that
// the screen left open is not drawn again and again for it.
TEST_F(LuckyPanelsTest, TheLightBehindAHuntsFindsMovesAsTheyPopAndComesToRest) {
    StartWithTables(kHuntTables);
    SetItemCount(kDiamonds, 40);
    PanelLucky::OpenPanel();
    RunSeconds(kSettleSeconds);
    Tap("Normal/Find", 0);
    // The light appears some time into the reveal. The loop gives it 90 frames, and the ASSERT
    // reports if it did not come.
    for (int frame = 0; frame < 90 && !PanelLuckyGet::self->particle_reward->IsShown(); ++frame) {
        RunFrames(1);
    }
    ASSERT_TRUE(PanelLuckyGet::self->particle_reward->IsShown());
    ExpectDecorationToComeToRest(PanelLuckyGet::self->Owner());
}

TEST_F(LuckyPanelsTest, TheBackKeyClosesAHuntMidRevealAndItsRewardsStay) {
    StartWithTables(kHuntTables);
    SetItemCount(kCoins, 1000);
    PanelLucky::OpenPanel();
    RunSeconds(kSettleSeconds);
    PanelLucky::self->BtnFind(LuckyData::kSpecial);
    // The full reward is counted before the reveal is cut short, to be compared after it.
    const int found = ItemCount(kDrawnFragment) + ItemCount(kFixedRow0) + ItemCount(kFixedRow1);
    RunSeconds(0.3f);
    PressBackKey();
    EXPECT_FALSE(PanelLuckyGet::bePanelActive());
    // The back key closes the hunt's result only and leaves the panel under it open.
    EXPECT_TRUE(PanelLucky::bePanelActive());
    EXPECT_EQ(ItemCount(kDrawnFragment) + ItemCount(kFixedRow0) + ItemCount(kFixedRow1), found);
    EXPECT_EQ(ItemCount(kCoins), 0);

    // Opened again, the next hunt's buttons are not shown early by the reveal that was cut short.
    SetItemCount(kCoins, 1000);
    PanelLucky::self->BtnFind(LuckyData::kSpecial);
    RunSeconds(0.5f);
    EXPECT_FALSE(PanelLuckyGet::self->canClick);
}

TEST_F(LuckyPanelsTest, TablesThatWouldBreakAHuntOrTheWheelDoNotLoad) {
    // These pieces make up a valid table. Each case below changes or drops one of them, so that
    // the error can be traced to that change.
    const std::string cost = R"("costLuckyDatas": [{"findNums": 1}, {"findNums": 4}])";
    const std::string rows = R"([{"getItemId": "Coin", "rewardNums": 1, "percent": 5}])";
    const std::string fixed = R"("fixRewardDatas": [{"getItemId": "Coin"}, {"getItemId": "Diamond"}])";
    const auto hunt = [&](const std::string& fields) { return SpawnError(R"({"LuckyData": {)" + fields + "}}"); };
    const std::string normal = R"("nomalRewardDatas": )" + rows + R"(, "specialRewardDatas": )" + rows;
    // The valid table gives no error, which shows that the later errors do not come from the
    // shared pieces.
    EXPECT_EQ(hunt(cost + ", " + normal + ", " + fixed), "");
    EXPECT_THAT(hunt(R"("costLuckyDatas": [{"findNums": 2}, {"findNums": 4}], )" + normal + ", " + fixed),
                testing::HasSubstr("the normal hunt, of one find"));
    EXPECT_THAT(hunt(cost + ", " + normal + R"(, "fixRewardDatas": [{"getItemId": "Coin"}])"),
                testing::HasSubstr("two rows"));
    // Leaves out the normal rows, so their weights add up to nothing.
    EXPECT_THAT(hunt(cost + R"(, "specialRewardDatas": )" + rows + ", " + fixed), testing::HasSubstr("add up to 2"));
    EXPECT_THAT(hunt(cost + ", " + normal + R"(, "fixRewardDatas": [{"getItemId": "Role3_T"}, {"getItemId": "Coin"}])"),
                testing::HasSubstr("no hunt may find a role"));
}

TEST_F(LuckyPanelsTest, ASpecialUserShortOfDiamondsIsOfferedAPackAndNothingIsSpent) {
    StartWithTables();
    // For such a user a shortage opens the offer of a pack instead of the usual shortage panel.
    Data::self->isSimulateSpecialUser = true;
    SetItemCount(kDiamonds, 19);
    PanelLucky::OpenPanel();
    RunSeconds(kSettleSeconds);
    Tap("Normal/Find");
    EXPECT_TRUE(HasOpened("PanelGiftNoNormal"));
    EXPECT_FALSE(HasOpened("PanelRMBTips"));
    EXPECT_FALSE(PanelLuckyGet::bePanelActive());
    EXPECT_EQ(ItemCount(kDiamonds), 19);
    // A hunt that was refused must not use up any of the day's count.
    EXPECT_EQ(PanelLucky::curNomalLuckLimitNum, 0);
}

}  // namespace
