/*
 * Drives the endless mode's treasure chest in a started level and checks what it pays out. The
 * wave number on the mode manager and the boss flag and counter in `Data` are the inputs, so a
 * test sets them before it asks for a reward or opens the panel. Two tests call the reward methods
 * directly; the other three open the panel and let game time carry it through its stages. Results
 * are read from `paid`, the running tally in `Data` and the item counts.
 */
#include "engine/platform/Store.h"
#include "flow/endless/EndLessModeMgr.h"
#include "host/Launch.h"
#include "hud/settle/PanelEndLessGetTreasure.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "tests/game_support/LevelTest.h"

namespace {

using testing::ElementsAre;

constexpr int kCoin = static_cast<int>(ItemEnum::Coin);
constexpr int kDiamond = static_cast<int>(ItemEnum::Diamond);
constexpr float kWholeChest = 6;  // drops in, opens, shows its slots and closes

class ChestTest : public LevelTest {
protected:
    // The level must start first: the manager is attached to the object that owns `Player::self`,
    // and the chest is looked up in that running level.
    ChestTest() {
        StartLevel(0);
        EndLessModeMgr::Instance = Player::self->Owner().Add<EndLessModeMgr>();
        GameDataSave::BuyRole(RoleType::T_Plane, 1);
        GameDataSave::BuyRole(RoleType::T_Tank, 3);
        chest = PanelEndLessGetTreasure::FindOrCreate();
    }

    void AtWave(int wave) { EndLessModeMgr::Instance->waveNum = wave; }

    /// Sets the rows: fragments from `base`, level cap 3, two at level 1; and diamond rows as given.
    void UseRows(int base, List<EndLessRewardDiamond> diamonds = {}) {
        // Replaces both tables outright, so leaving out `diamonds` means no diamond row can match.
        chest->rewardSuiPians = {{ItemEnum::SuiPian_RoleT_3, base, 0, 3, 2}};
        chest->rewardDiamonds = std::move(diamonds);
    }

    Ref<PanelEndLessGetTreasure> chest;
};

TEST_F(ChestTest, ACountStepsUpEveryFourthWaveAlsoBelowTheFirstAndTheLastMatchingRowDecides) {
    UseRows(5);
    // With base 5, wave 5 is level 1 and gives 2. Wave 9 gives 3 and wave 13 gives 4, where the
    // cap of level 3 holds waves 17 and 21. One step below the base, wave 1 gives 1; waves 2 and 6
    // are off the four-wave step and give 0.
    const std::vector<std::pair<int, int>> cases{{1, 1}, {2, 0}, {5, 2}, {9, 3}, {13, 4}, {17, 4}, {21, 4}, {6, 0}};
    for (const auto& [wave, count] : cases) {
        AtWave(wave);
        EXPECT_EQ(chest->GetSuiPianReward().itemNum, count) << "wave " << wave;
    }
    // Both rows match wave 9. The first alone would give 3 fragments, so getting 7 of the other
    // item shows that the later row wins.
    chest->rewardSuiPians.Add({ItemEnum::SuiPian_RoleP_3, 1, 0, 1, 7});
    AtWave(9);
    EXPECT_EQ(chest->GetSuiPianReward(), (GameItemData{ItemEnum::SuiPian_RoleP_3, 7}));
}

TEST_F(ChestTest, TheFirstChestOfABossWaveOrdinalPaysForSureAndLaterOnesByChance) {
    Data& data = *Data::self;
    UseRows(1, {{2, 30, 1}, {-1, 99, 100}});
    // Off a boss wave the call must also leave the counter alone, or the ordinals below would
    // shift by one.
    data.beEndLessBoss = false;
    EXPECT_EQ(chest->getRewardDiamond(), 0);
    EXPECT_EQ(data.EndLessBossWave, 0);

    data.beEndLessBoss = true;
    EXPECT_EQ(chest->getRewardDiamond(), 99);  // the first ordinal: only the row for every boss wave matches
    EXPECT_EQ(chest->getRewardDiamond(), 30);  // the second: its own row, first in the list, pays for sure
    EXPECT_TRUE(Store::HasKey("EndLessRewardDiamond2"));
    // Puts the counter back so that the next call is ordinal 2 again. Its key is now stored, so
    // the row's percentage applies instead of the sure payment.
    data.EndLessBossWave = 1;
    EXPECT_EQ(chest->getRewardDiamond(), 99);  // percent 1 never pays, and 100 always does
}

TEST_F(ChestTest, AChestHoldsTheFightStillPaysIntoTheStoreAndTheTallyAndGivesTheControlsBack) {
    Data& data = *Data::self;
    UseRows(3);
    // Wave 7 is one step past base 3, hence 3 fragments; the tally's second entry goes from 1 to
    // 4.
    AtWave(7);
    data.beEndLessBoss = false;
    data.endLessRewardItemData = {10, 1, 0};
    const int coins = ItemCount(kCoin);
    const int diamonds = ItemCount(kDiamond);

    EXPECT_FALSE(StandsStill()) << "a fight";
    PanelEndLessGetTreasure::OpenPanel();
    RunFrames(2);
    EXPECT_TRUE(Player::self->IsDisControl);
    EXPECT_TRUE(data.beBtnDisable);
    EXPECT_NE(Time::Scale(), 0) << "the run goes on";
    EXPECT_TRUE(StandsStill()) << "but its screen is drawn at a menu's pace";
    RunUntil([] { return !PanelEndLessGetTreasure::bePanelActive(); }, kWholeChest);
    EXPECT_FALSE(StandsStill()) << "a fight again";

    const int expected = chest->paid[0];  // the chapter's coin window is drawn from
    EXPECT_GT(expected, 0);
    EXPECT_THAT(chest->paid, ElementsAre(expected, 3, 0));
    EXPECT_THAT(data.endLessRewardItemData, ElementsAre(10 + expected, 4, 0));
    EXPECT_EQ(ItemCount(kCoin), coins + expected);
    EXPECT_EQ(ItemCount(kDiamond), diamonds);
    EXPECT_FALSE(Player::self->IsDisControl);
    EXPECT_FALSE(data.beBtnDisable);
}

TEST_F(ChestTest, AGivenRoleWaitsForItsClaimAndPaysNothingElse) {
    Data& data = *Data::self;
    SetItemCount(static_cast<int>(ItemEnum::Role2_P), 0);
    // Without the role this chest would owe 4 fragments (wave 10 is two steps past base 2) and 50
    // diamonds, so the zero tally below proves that the role replaces them.
    UseRows(2, {{-1, 50, 100}});
    AtWave(10);
    data.beEndLessBoss = true;
    data.endLessRewardItemData = {0, 0, 0};
    PanelEndLessGetTreasure::OpenPanel();
    RunSeconds(kWholeChest);
    ASSERT_TRUE(PanelEndLessGetTreasure::bePanelActive());
    EXPECT_TRUE(chest->GetRoleTF->IsActive());
    chest->BtnOpenTreasure();  // no longer waiting: nothing happens
    EXPECT_EQ(chest->openTreasureIndex, 4);

    chest->GetRewardRole();
    EXPECT_FALSE(PanelEndLessGetTreasure::bePanelActive());
    EXPECT_TRUE(GameDataSave::BeHas(RoleType::T_Plane, 1));
    EXPECT_THAT(data.endLessRewardItemData, ElementsAre(0, 0, 0));
    // An unmoved counter means the role chest used up no boss ordinal.
    EXPECT_EQ(data.EndLessBossWave, 0);
}

// A given role waits for its claim with the controls taken: its light turns as it is shown and comes to rest, and the
// role alone goes on living.
TEST_F(ChestTest, TheLightRoundAGivenRoleComesToRestWhileItWaitsForItsClaim) {
    SetItemCount(static_cast<int>(ItemEnum::Role2_P), 0);
    AtWave(10);
    Data::self->beEndLessBoss = true;
    PanelEndLessGetTreasure::OpenPanel();
    RunUntil([this] { return chest->GetRoleTF->IsShown(); }, kWholeChest);
    // The matrices are copies, so each comparison sets two moments of the same light side by side.
    RunFrames(2);
    const Object& light = *chest->GetRoleTF->Find("Rays");
    const Mat4 shown = light.WorldMatrix();
    RunSeconds(kWholeChest);
    const Mat4 resting = light.WorldMatrix();
    EXPECT_NE(resting, shown) << "the light stands still as the role is shown";
    RunSeconds(1);
    EXPECT_EQ(light.WorldMatrix(), resting) << "the light round the role still turns";
    chest->GetRewardRole();
}

}  // namespace
