/*
 * Buys roles, levels and repairs by tapping through the garage, and checks what is taken and what
 * is gained. A table lists the ways to pay; the fixture turns a row into a save, a purse and an
 * open screen, and two parameterised tests run every row, once with enough to pay and once one
 * short. The tests after them set up scenes that the table has no columns for, such as charges in
 * money, levels paid by video and the free dialog.
 */
#include "engine/platform/Java.h"
#include "engine/ui/Button.h"
#include "menus/chapters/PanelSelectChapter.h"
#include "menus/roles/PanelRepairTips.h"
#include "menus/roles/PanelUpdate.h"
#include "services/ads/VideoPlayerManager.h"
#include "services/sdk/TarvelManager.h"
#include "state/items/LItemManager.h"
#include "state/storage/LPlayerUtils.h"
#include "state/tables/RoleCostData.h"
#include "tests/menus/hubs/HubTest.h"

namespace {

// The hub variants differ by a flag that Arrive sets before it opens the hub. UpgradeScreen and
// RepairDialog are reached from there by taps, Dialog and GoalScreen by calling the panel
// directly.
enum class Place { Hub, HubOfASpecialUser, HubWithMaxLevel, UpgradeScreen, Dialog, RepairDialog, GoalScreen };
enum class Gain { Role, Level, MaxLevel, Repair };

/// One way to pay for something.
struct Way {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // and underscores.
    const char* name;
    Role role;
    Place place;
    const char* button;
    int currency;
    int price;
    Gain gain;
    int level = 1;
    int hpPercent = 100;
    const char* confirm = nullptr;  // the button of the panel that the first one opens, which takes the price
    int pack = 0;                   // diamonds of the offer that a short special user buys first, with money
};

constexpr Role Tank(int index) {
    return {RoleType::T_Tank, index};
}

constexpr Role Plane(int index) {
    return {RoleType::T_Plane, index};
}

// Prices are written out, so that a row checks the label as well as the charge. The level rows
// follow 200 + 100 * level: 300 at level 1, 600 at 4 and 3100 at 29. Level 4 can also be paid by a
// video, but Arrive's settings offer none.
const Way kWays[] = {
    {"TankForDiamonds", Tank(1), Place::Hub, "UnLock", 1, 60, Gain::Role},
    {"PlaneForDiamonds", Plane(5), Place::Hub, "UnLock", 1, 400, Gain::Role},
    {"TankOnUpgradeScreen", Tank(2), Place::UpgradeScreen, "UnLock", 1, 150, Gain::Role},
    {"PlaneOnUpgradeScreen", Plane(1), Place::UpgradeScreen, "UnLock", 1, 40, Gain::Role},
    {"TankForFragments", Tank(3), Place::Hub, "UnLock", 30, 20, Gain::Role},
    {"PlaneForFragments", Plane(4), Place::Hub, "UnLock", 34, 30, Gain::Role},
    {"CrossoverForFragments", Tank(5), Place::UpgradeScreen, "UnLock", 32, 40, Gain::Role},
    {"TankBeforeAChapter", Tank(1), Place::GoalScreen, "UnLock", 1, 60, Gain::Role},
    {"PlaneBeforeAChapter", Plane(2), Place::GoalScreen, "UnLock", 1, 120, Gain::Role},
    {"TankLevel", Tank(0), Place::UpgradeScreen, "Upgrade", 2, 300, Gain::Level},
    {"PlaneLastLevel", Plane(0), Place::UpgradeScreen, "Upgrade", 2, 3100, Gain::Level, 29},
    {"VideoLevelWithoutVideo", Tank(0), Place::UpgradeScreen, "Upgrade", 2, 600, Gain::Level, 4},
    {"LevelInDialog", Plane(0), Place::Dialog, "Upgrade", 2, 400, Gain::Level, 2},
    {"MaxLevelOnHub", Tank(0), Place::HubWithMaxLevel, "MaxLevel", 1, 150, Gain::MaxLevel},
    {"MaxLevelOnUpgradeScreen", Plane(0), Place::UpgradeScreen, "MaxLevel", 1, 150, Gain::MaxLevel},
    {"MaxLevelInDialog", Tank(0), Place::Dialog, "MaxLevel", 1, 150, Gain::MaxLevel},
    {"RepairOfAScratch", Tank(0), Place::RepairDialog, "Repair", 2, 30, Gain::Repair, 1, 99},
    {"RepairAtARowsEdge", Plane(0), Place::RepairDialog, "Repair", 2, 100, Gain::Repair, 1, 50},
    {"RepairOfAWreck", Tank(0), Place::RepairDialog, "Repair", 2, 150, Gain::Repair, 1, 0},
    {"TankThroughTheHubsStart", Tank(1), Place::Hub, "Way/Start", 1, 60, Gain::Role, 1, 100, "Card/Buy"},
    {"PlaneThroughTheHubsStart", Plane(2), Place::Hub, "Way/Start", 1, 120, Gain::Role, 1, 100, "Card/Buy"},
    {"TankAfterASpecialUsersOffer", Tank(2), Place::HubOfASpecialUser, "Way/Start", 1, 150, Gain::Role, 1, 100,
     "Card/Buy", 180},
    {"PlaneAfterASpecialUsersOffer", Plane(5), Place::HubOfASpecialUser, "Way/Start", 1, 400, Gain::Role, 1, 100,
     "Card/Buy", 180},
};

class RolePurchaseTest : public HubTest, public testing::WithParamInterface<Way> {
protected:
    /// Unless it is paid, a purchase that goes on to real money is refused.
    void Arrive(int purse, bool isMoneyPaid = false) {
        // The two differ in the host's answer to doCharge: with none listed the charge goes
        // through, as a special user's offer needs, and with "2" it is refused.
        Start(isMoneyPaid
                  ? R"({"online": true, "host": {"returns": {"getVideoPosInfo": ""}}})"
                  : R"({"online": true, "host": {"returns": {"getVideoPosInfo": ""}, "answers": {"doCharge": "2"}}})");
        Data::self->isSimulateSpecialUser = way.place == Place::HubOfASpecialUser;
        LItemManager::Instance().UpgradeItemTo(ItemID::GetRoleItemID(type, roleI), way.level);
        Saved().Hp = Saved().MaxHp * way.hpPercent / 100;
        SetItemCount(kDiamonds, 9000);
        SetItemCount(kCoins, 9000);
        // Written last, so that the purse replaces the 9000 when the row pays in diamonds or
        // coins. A row paid in fragments leaves both at 9000, which exposes a charge to the wrong
        // currency.
        SetItemCount(way.currency, purse);
        TarvelManager::GetInstance().beRepairBtn = way.place == Place::HubWithMaxLevel;
        // The upgrade screen is entered from role 0 and then stepped to the row's role, so Tank(5)
        // takes five taps on Right.
        OpenHub(type, way.place == Place::UpgradeScreen ? 0 : roleI);
        if (way.place == Place::UpgradeScreen) {
            Tap("Upgrade");
            for (int step = 0; step < roleI; ++step) {
                Tap("Right");
            }
        } else if (way.place == Place::Dialog) {
            PanelUpdate::OpenPanel(type, roleI, false);
            RunSeconds(kSettleSeconds);
        } else if (way.place == Place::RepairDialog) {
            Tap("Repair");
        } else if (way.place == Place::GoalScreen) {
            // The third chapter offers a plane; the showcase keeps to the selected role.
            CloseAllPanels();
            PanelSelectChapter::ShowGoalOf(type == kTank ? 0 : 2);
            RunSeconds(kSettleSeconds);
        }
    }

    Data::SavePlayer& Saved() const { return Data::self->SaveOf(type, roleI); }

    /// Every item's count and level, and the role's hit points.
    std::string Belongings() const {
        // One string lets a single comparison cover the whole inventory, the purse included.
        return fmt::format("{} hp {}", LItemManager::Instance().GetItemDataString(), Saved().Hp);
    }

    // Has to stay above type and roleI, which are initialised from it in order of declaration. The
    // test framework sets the parameter before it constructs the fixture, so GetParam works here.
    const Way& way = GetParam();
    const RoleType type = way.role.roleType;
    const int roleI = way.role.roleI;
};

/// A special user's offer is bought when the price is not there yet.
TEST_P(RolePurchaseTest, TakesThePriceItShowsOnce) {
    // Without an offer the purse could pay twice, so a second charge shows: at a price of 60 it
    // holds 127 and has to end at 67, where two charges would leave 7. With an offer it starts one
    // short: 149 for a price of 150, and 149 + 180 - 150 leaves 179.
    const int purse = way.pack ? way.price - 1 : 2 * way.price + 7;
    Arrive(purse, way.pack > 0);
    if (way.confirm) {
        Tap(way.button);
    }
    const char* paying = way.confirm ? way.confirm : way.button;
    // Fetched before the payment and kept, because Shown skips hidden objects and could not find a
    // button that the purchase has hidden.
    const Ref<Object> button = Shown(paying);
    ASSERT_TRUE(button) << paying << " is hidden";
    // What is on show depends on the row: a repair names its price in the question, an offer names
    // the diamonds it sells, and the other buttons carry the price themselves.
    if (way.gain == Gain::Repair) {
        EXPECT_EQ(TextOf("Question"), fmt::format("是否花费{}金币修复？", way.price));
    } else if (way.pack) {
        EXPECT_EQ(TextOf("Card/Offer"), "花费十二元购买钻石180");
    } else {
        EXPECT_EQ(button->Find("Price")->GetInChildren<Text>()->text, std::to_string(way.price));
    }

    Tap(paying);

    EXPECT_EQ(ItemCount(way.currency), purse + way.pack - way.price);
    for (const int other : {kDiamonds, kCoins}) {
        EXPECT_TRUE(other == way.currency || ItemCount(other) == 9000);
    }
    EXPECT_EQ(ItemCount(ItemID::GetRoleItemID(type, roleI)), 1);
    // PlaneLastLevel goes from 29 to 30 and TankLevel from 1 to 2, while a role just bought stays
    // at 1.
    const int level = way.gain == Gain::MaxLevel ? 30 : way.level + (way.gain == Gain::Level ? 1 : 0);
    EXPECT_EQ(GameDataSave::GetLevel(type, roleI), level);
    EXPECT_EQ(TextOf("Level"), fmt::format("等级 {}/30", level));
    // The level-up dialog keeps its buttons, dimmed at the top level; elsewhere a button that has done its part goes.
    if (way.place == Place::Dialog) {
        EXPECT_TRUE(button->IsShown());
        EXPECT_EQ(button->Get<Button>()->interactable, level < 30);
    } else {
        EXPECT_EQ(button->IsShown(), way.gain == Gain::Level && level < 30);
    }
    if (way.gain == Gain::Repair) {
        // Spoils the value in memory, so that the full hit points found next must come from
        // ReadRoleProperty and not from what the repair left there.
        Saved().Hp = -1;
        GameDataSave::ReadRoleProperty();
        EXPECT_EQ(Saved().Hp, Saved().MaxHp);
    }
}

TEST_P(RolePurchaseTest, TakesNothingFromAPlayerWhoIsOneShort) {
    // Leaves isMoneyPaid false, so in the offer rows the charge is refused and the pack can't fill
    // the gap.
    Arrive(way.price - 1);
    const std::string before = Belongings();

    Tap(way.button);
    if (way.confirm) {
        Tap(way.confirm);
    }

    EXPECT_EQ(Belongings(), before);
    // Being short of diamonds or coins leads to PanelRMBTips, being short of fragments to neither
    // panel, and an offer whose payment is refused to PanelGiftNoNormal.
    EXPECT_EQ(HasOpened("PanelRMBTips"), !way.pack && (way.currency == kDiamonds || way.currency == kCoins));
    EXPECT_EQ(HasOpened("PanelGiftNoNormal"), way.pack > 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, RolePurchaseTest, testing::ValuesIn(kWays),
                         [](const testing::TestParamInfo<Way>& row) { return row.param.name; });

using RoleOfferTest = HubTest;

TEST_F(RoleOfferTest, MoneyIsChargedOnceButASpecialUserGetsAnOfferInstead) {
    int charges = 0;
    // Set before Start, so that calls made while booting are counted too. The lambda refers to the
    // local counter, so it has to be replaced before the test returns.
    Java::Listen([&](const JavaCall& call) { charges += call.method == "doCharge" ? 1 : 0; });
    Start();
    // One fragment short of the 20 the role costs, so UnLock turns to money; the 19 must still be
    // there afterwards.
    SetItemCount(30, 19);
    OpenHub(kTank, 3);
    EXPECT_EQ(TextOf("Fragments/Count"), "(19/20)");
    Tap("UnLock");
    EXPECT_EQ(charges, 1);
    EXPECT_TRUE(GameDataSave::BeHas(kTank, 3));
    EXPECT_EQ(ItemCount(30), 19);

    Data::self->isSimulateSpecialUser = true;
    OpenHub(kPlane, 3);
    EXPECT_EQ(TextOf("Fragments/Count"), "(0/20        )");
    Tap("UnLock");
    EXPECT_EQ(charges, 1);
    EXPECT_TRUE(HasOpened("PanelTryUseRole"));
    Java::Listen({});
}

TEST_F(RoleOfferTest, AVideoPaysForItsLevelUntilTheDaysVideosAreUsedAndThenCoinsDo) {
    Start(R"({"online": true})");
    LItemManager::Instance().UpgradeItemTo(ItemID::Role1_T, 4);
    SetItemCount(kCoins, 1000);
    LPlayerUtils::Save("免费升级", 4);  // the last of the day's five is left
    OpenHub(kTank, 0);
    Tap("Upgrade");
    EXPECT_TRUE(Shown("Upgrade/Price/Video"));
    EXPECT_FALSE(Shown("Upgrade/Emblem"));
    Tap("Upgrade");
    EXPECT_EQ(GameDataSave::GetLevel(kTank, 0), 5);
    EXPECT_EQ(ItemCount(kCoins), 1000);

    // The next free level is priced, and paid, in coins.
    LItemManager::Instance().UpgradeItemTo(ItemID::Role1_T, 9);
    SetItemCount(kCoins, 5000);
    OpenHub(kTank, 0);
    Tap("Upgrade");
    const int price = RoleCostData::self->upLVCost[9].costNum;
    // Guards the premise: if this step were not a video level, paying coins for it would say
    // nothing about used-up videos. Entry 9 prices the step from level 9 to 10.
    ASSERT_EQ(RoleCostData::self->upLVCost[9].costType, PayTypeEnum::视频免费);
    EXPECT_FALSE(Shown("Upgrade/Price/Video"));
    EXPECT_EQ(TextOf("Upgrade/Price/Coins/Amount"), std::to_string(price));
    Tap("Upgrade");
    EXPECT_EQ(GameDataSave::GetLevel(kTank, 0), 10);
    EXPECT_EQ(ItemCount(kCoins), 5000 - price);
}

TEST_F(RoleOfferTest, TheFreeDialogChargesNothingAndNoneGoesPastTheHighestLevel) {
    Start();
    SetItemCount(kCoins, 5000);
    SetItemCount(kDiamonds, 500);
    LItemManager::Instance().UpgradeItemTo(ItemID::Role1_T, 29);
    // The last argument asks for the free dialog, and level 29 leaves a single step to the top.
    PanelUpdate::OpenPanel(kTank, 0, true);
    RunSeconds(kSettleSeconds);
    EXPECT_TRUE(Shown("Upgrade/Free"));
    Tap("Upgrade");
    EXPECT_TRUE(Shown("Comparison/Max"));
    EXPECT_FALSE(Shown("Comparison/Next"));
    // The buttons keep their row, dimmed, with no price and no word of a free level.
    for (const char* button : {"Card/Upgrade", "Card/MaxLevel"}) {
        ASSERT_TRUE(Shown(button)) << button;
        EXPECT_FALSE(Shown(button)->Get<Button>()->interactable) << button;
        EXPECT_EQ(TextOf(std::string(button) + "/Price/Words"), "已满级");
        EXPECT_FALSE(Shown(std::string(button) + "/Price/Coins")) << button;
        EXPECT_FALSE(Shown(std::string(button) + "/Price/Diamonds")) << button;
    }
    EXPECT_FALSE(Shown("Upgrade/Free"));
    Tap("Card/Upgrade");
    Tap("Card/MaxLevel");

    // Called directly, past the buttons that no longer react, so that the methods themselves have
    // to refuse at level 30.
    PanelUpdate::self->BtnUpLv();
    PanelUpdate::self->BtnMaxLv();
    EXPECT_EQ(GameDataSave::GetLevel(kTank, 0), 30);
    EXPECT_EQ(ItemCount(kCoins), 5000);
    EXPECT_EQ(ItemCount(kDiamonds), 500);
}

TEST_F(RoleOfferTest, AWholeRoleIsNotRepaired) {
    Start();
    SetItemCount(kCoins, 500);
    OpenHub(kTank, 0);
    Tap("Repair");
    EXPECT_EQ(TextOf("Question"), "当前耐久已满");
    // Shown returns the last match on the canvas, which is now the dialog's button and not the
    // hub's.
    Tap("Repair");
    EXPECT_EQ(ItemCount(kCoins), 500);
    Tap("Close");
    EXPECT_FALSE(PanelRepairTips::bePanelActive());
}

}  // namespace
