/*
 * Plays the hubs, the upgrade screens and the panels they open as a player would, with taps, the
 * back key and an injected flick, and checks selection, carport, purse and layout afterwards. A
 * test calls Start, sets up the saved state and switches it needs, and then opens a hub on a role.
 * The second argument of Tap is the time run after the press, so a short one leaves an animation
 * under way for the next step to interrupt. HubDoorTest runs one body over a table of buttons and
 * the panels they lead to.
 */
#include "engine/platform/Screen.h"
#include "framework/ui/OnTheScreen.h"
#include "framework/widgets/PanelShowTips.h"
#include "framework/widgets/SpriteNumber.h"
#include "menus/garage/PanelCarport.h"
#include "menus/garage/models/UiRole.h"
#include "menus/hubs/UpgradeScreen.h"
#include "menus/main/PanelMainMenu.h"
#include "menus/roles/SortCompent.h"
#include "services/sdk/TarvelManager.h"
#include "shop/rewards/ItemRewardWindow.h"
#include "state/items/LItemManager.h"
#include "tests/menus/hubs/HubTest.h"
#include "tests/menus/hubs/RoleReach.h"

namespace {

using HubFlowTest = HubTest;

TEST_F(HubFlowTest, StartAndBackLeadThroughBothHubs) {
    Start();
    const int backActions = UiMgr::self->PanelAction.Count();
    OpenHub(kTank, 0);
    Tap("Start");
    EXPECT_TRUE(PanelSelectPlane::bePanelActive());
    EXPECT_EQ(PanelCarport::self->curShwoType, kPlane);
    Tap("Upgrade");
    EXPECT_TRUE(PanelPlaneUpdate::bePanelActive());
    Tap("Back");
    Tap("Back");
    EXPECT_TRUE(PanelSelectTank::bePanelActive());
    EXPECT_EQ(PanelCarport::self->curShwoType, kTank);
    // Two screens were opened over the tank hub and both were left again, so one back action, the
    // hub's own, may remain. A screen that left its entry behind would make the back key below act
    // on the wrong panel.
    EXPECT_EQ(UiMgr::self->PanelAction.Count(), backActions + 1);
    PressBackKey();
    EXPECT_FALSE(PanelCarport::self->Owner().IsShown());
    ASSERT_TRUE(HasOpened("PanelMainMenu"));
    PanelMainMenu::self->exitPanel();
    PanelMainMenu::self->Owner().Hide();  // it has a "Start" too

    OpenHub(kPlane, 0);
    Tap("Start");
    EXPECT_FALSE(PanelCarport::self->Owner().IsShown());
    EXPECT_TRUE(HasOpened("PanelSelectChapter"));
}

TEST_F(HubFlowTest, TheWayBackToTheChaptersSurvivesAnUpgradeAndDropsAnUnownedRole) {
    Start();
    OpenHub(kTank, 0, true);
    Tap("Upgrade");
    Tap("Right");
    Tap("Back");
    // Leaving the upgrade screen keeps the unowned tank 1 selected, so that the hub can show it.
    // Leaving the hub for the chapters is what puts the selection back to 0.
    EXPECT_EQ(Selection(kTank), 1);
    Tap("Back");
    EXPECT_EQ(Selection(kTank), 0);
    EXPECT_TRUE(HasOpened("PanelSelectChapter"));
}

TEST_F(HubFlowTest, TheCarouselWrapsAndTakesNoClicksWhileItMoves) {
    Start();
    for (const RoleType type : {kTank, kPlane}) {
        OpenHub(type, 0);
        Tap("Left", 0.55f);
        // This press comes 0.55 seconds after the first, while the carousel still moves, and must
        // be ignored. From role 0 one step left wraps to the count minus 1; a second accepted
        // press would end at the count minus 2.
        Tap("Left");
        EXPECT_EQ(Selection(type), Data::RoleCount(type) - 1);
        // The tanks and the planes both end with a role of this name, so one expected text serves
        // both passes.
        EXPECT_EQ(TextOf("Name"), "迅铠合体机甲");
        EXPECT_TRUE(Shown("UnLock/Details"));
        Tap("Right");
        EXPECT_EQ(Selection(type), 0);
        EXPECT_EQ(PanelCarport::self->CarportOf(type).roleI, 0);
    }
}

TEST_F(HubFlowTest, AFlickToTheLeftBringsTheNextRole) {
    Start();
    OpenHub(kTank, 0);
    const Vec2 centre = UiProbe::ScreenRect(*Shown("Swipe"))->Center();
    Input::InjectPress(centre);
    for (int step = 1; step <= 2; ++step) {
        RunFrames(1);
        // The pointer travels 130 pixels a step, 260 in all, with a frame run between the moves so
        // that the drag is seen as movement and not as a single jump.
        Input::InjectMove(centre - Vec2(130 * step, 0));
    }
    RunFrames(1);
    Input::InjectRelease();
    RunSeconds(kSettleSeconds);
    EXPECT_EQ(Selection(kTank), 1);
}

TEST_F(HubFlowTest, TheCollectionsDoorsNeverLeaveAnEmptyScreen) {
    Start();
    for (const char* door : {"Doors/Cards", "Doors/Partners"}) {
        OpenHub(kTank, 0);
        Tap(door);
        EXPECT_FALSE(UiProbe::Tappable().empty()) << door;
    }
}

TEST_F(HubFlowTest, TheFirstCardsDoorStandsByTheCardsAndShowsThatCard) {
    Start();
    OpenHub(kTank, 0);
    const Ref<Object> door = Shown("Doors/FirstCard");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->SiblingIndex(), Shown("Doors/Cards")->SiblingIndex() + 1);
    EXPECT_EQ(TextOf("Doors/FirstCard/Label"), "首张卡片");
    Tap("Doors/FirstCard");
    EXPECT_TRUE(HasOpened("ItemRewardWindow"));
    EXPECT_FALSE(ItemRewardWindow::isShowItem);
    EXPECT_EQ(ItemRewardWindow::curCardID, 1001);
}

TEST_F(HubFlowTest, ClosingDuringARoleChangeBringsTheCarportHome) {
    Start();
    for (const bool onUpgradeScreen : {false, true}) {
        for (const RoleType type : {kTank, kPlane}) {
            SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(type), onUpgradeScreen));
            OpenHub(type, 0);
            const CarportRoles& carport = PanelCarport::self->CarportOf(type);
            // Home is read while the carport is at rest, before any slide. It serves the upgrade
            // screen too, since the carport keeps its place there.
            const Vec3 home = carport.Owner().Position();
            if (onUpgradeScreen) {
                Tap("Upgrade");
            }
            // The change is a tenth of a second old when the back key closes the screen. The new
            // role already counts as chosen, but the carport is still away from home.
            Tap("Right", 0.1f);
            PressBackKey();
            EXPECT_THAT(carport.Owner().Position(), IsNear(home));
            EXPECT_EQ(carport.roleI, 1);
            OpenHub(type, 1);
            // A carousel that still believed itself moving after the interrupted change would
            // ignore this press and leave the selection at 1.
            Tap("Left");
            EXPECT_EQ(Selection(type), 0);
            EXPECT_EQ(carport.roleI, 0);
            EXPECT_THAT(carport.Owner().Position(), IsNear(home));
        }
    }
}

TEST_F(HubFlowTest, OpeningTurnsToThePushedRoleOrOnceToTheBest) {
    Start();
    const auto reopen = [](bool fromUpgrade) { PanelSelectTank::OpenPanel(false, fromUpgrade, false, true); };
    TarvelManager::GetInstance().bePopRole = true;
    GameDataSave::AddPassChapterI(4, true);
    // Both openings have the same pushed role waiting; coming from the upgrade screen must leave
    // the player's selection alone, and the plain opening must then turn to the pushed one.
    reopen(true);
    EXPECT_EQ(Selection(kTank), 0);
    reopen(false);
    EXPECT_NE(Selection(kTank), 0);

    for (int tank = 1; tank < Data::MaxPlayer; ++tank) {
        GameDataSave::BuyRole(kTank, tank);
    }
    Data::self->beChangeRole1 = true;
    Selection(kTank) = 0;
    reopen(false);
    EXPECT_EQ(Selection(kTank), 5);
    // The turn to the best tank has been made by the opening before, so a choice of 2 made since
    // then must stand.
    Selection(kTank) = 2;
    reopen(false);
    EXPECT_EQ(Selection(kTank), 2);
}

TEST_F(HubFlowTest, TheRepairSwitchTradesTheRepairButtonForTheHighestLevel) {
    struct Case {
        bool isSwitchOn;
        bool isDamaged;
        int level;
        bool showsRepair;
    };
    Start();
    // The highest level takes the repair button's place when the switch is on, the tank is whole
    // and its level is below 30. The last three rows have the switch on: the second row meets all
    // three conditions, the third breaks the one on damage and the fourth the one on level.
    for (const Case& row : {Case{false, false, 1, true}, Case{true, false, 1, false}, Case{true, true, 1, true},
                            Case{true, false, 30, true}}) {
        TarvelManager::GetInstance().beRepairBtn = row.isSwitchOn;
        LItemManager::Instance().UpgradeItemTo(ItemID::Role1_T, row.level);
        Data::SavePlayer& tank = Data::self->SaveOf(kTank, 0);
        // One missing point is enough to count as damaged.
        tank.Hp = tank.MaxHp - (row.isDamaged ? 1 : 0);
        OpenHub(kTank, 0);
        EXPECT_EQ(static_cast<bool>(Shown("Repair")), row.showsRepair);
        // Together with the check above, this demands that exactly one of the two buttons is
        // shown, neither both nor none.
        EXPECT_NE(static_cast<bool>(Shown("MaxLevel")), row.showsRepair);
        EXPECT_TRUE(Shown("Upgrade"));
        EXPECT_EQ(static_cast<bool>(Shown("Upgrade/Alert")), row.level < 30);
    }
}

// A worn role looks like a whole one on the hub but for its repair button, so the button says how much is left: a tank
// that came out of a chapter at a tenth of its durability shows so before it goes into the next.
TEST_F(HubFlowTest, TheRepairButtonTellsTheDurabilityLeft) {
    Start();
    TarvelManager::GetInstance().beRepairBtn = true;
    SetItemCount(kCoins, 100000);
    for (const RoleType type : {kTank, kPlane}) {
        Data::SavePlayer& role = Data::self->SaveOf(type, 0);
        // One point below a tenth shows that the share is rounded down: with a MaxHp of 1000 this
        // gives 99, which is 9.9 percent and must read 9%, not 10%.
        role.Hp = role.MaxHp / 10 - 1;
        OpenHub(type, 0);
        EXPECT_EQ(TextOf("Repair/Durability/Share"), "9%");
        Tap("Repair");
        Tap("Card/Repair");
        EXPECT_EQ(role.Hp, role.MaxHp);
        // With the switch on, a whole role would show the highest level here and there would be no
        // share to read. Turning it off keeps the repair button; it goes on again for the next
        // type.
        TarvelManager::GetInstance().beRepairBtn = false;
        OpenHub(type, 0);
        EXPECT_EQ(TextOf("Repair/Durability/Share"), "100%");
        TarvelManager::GetInstance().beRepairBtn = true;
    }
}

// Once the repair has made the tank whole, the highest level takes the repair button's place: it grows in, and a press
// meant for another repair spends nothing until it has.
TEST_F(HubFlowTest, TheHighestLevelInTheRepairsPlaceTakesNoPressUntilItHasGrownIn) {
    Start();
    TarvelManager::GetInstance().beRepairBtn = true;
    SetItemCount(kDiamonds, 500);
    SetItemCount(kCoins, 1000);
    Data::SavePlayer& tank = Data::self->SaveOf(kTank, 0);
    tank.Hp = tank.MaxHp / 2;
    OpenHub(kTank, 0);
    Tap("Repair");
    ASSERT_TRUE(HasOpened("PanelRepairTips"));
    Tap("Card/Repair", 0.6f);
    EXPECT_EQ(tank.Hp, tank.MaxHp);
    ASSERT_TRUE(Shown("MaxLevel"));
    EXPECT_NE(Shown("MaxLevel")->LocalScale().x, 1) << "it is still growing in";
    // Pressed while the button grows. Level 1 and all 500 diamonds must remain, so the press is
    // dropped and not kept for later.
    Tap("MaxLevel", 0.1f);
    EXPECT_EQ(GameDataSave::GetLevel(kTank, 0), 1);
    EXPECT_EQ(ItemCount(kDiamonds), 500);
    RunSeconds(0.5f);
    // Compared exactly, so the growth has to end on 1 itself. By now 0.6 seconds have run since
    // the ignored press.
    EXPECT_EQ(Shown("MaxLevel")->LocalScale().x, 1);
    Tap("MaxLevel");
    EXPECT_EQ(GameDataSave::GetLevel(kTank, 0), 30);
    EXPECT_LT(ItemCount(kDiamonds), 500);

    // Opened on a whole tank, it takes a press at once.
    LItemManager::Instance().UpgradeItemTo(ItemID::Role1_T, 1);
    SetItemCount(kDiamonds, 500);
    // At level 30 the repair button was back in its place, so this first opening may still count
    // as a change from it. Closing and opening again gives an opening on a tank that was whole the
    // last time too.
    OpenHub(kTank, 0);
    CloseAllPanels();
    OpenHub(kTank, 0);
    Tap("MaxLevel");
    EXPECT_EQ(GameDataSave::GetLevel(kTank, 0), 30);

    // Another role's repair button, or one shown before the garage was left, is not a repair just made.
    GameDataSave::BuyRole(kTank, 1);
    Data::SavePlayer& second = Data::self->SaveOf(kTank, 1);
    // Checks that the second tank's button is full-sized and works on the first press, then puts
    // level and durability back so that it can be called again. A failed ASSERT in here leaves
    // just the lambda, so the putting back is skipped and the test goes on.
    const auto pressesAtOnce = [this, &second](const char* step) {
        SCOPED_TRACE(step);
        SetItemCount(kDiamonds, 500);
        ASSERT_TRUE(Shown("MaxLevel"));
        EXPECT_EQ(Shown("MaxLevel")->LocalScale().x, 1);
        Tap("MaxLevel");
        EXPECT_EQ(GameDataSave::GetLevel(kTank, 1), 30);
        LItemManager::Instance().UpgradeItemTo(ItemID::Role2_T, 1);
        second.Hp = second.MaxHp;
    };
    tank.Hp = tank.MaxHp / 2;
    OpenHub(kTank, 0);
    ASSERT_TRUE(Shown("Repair"));
    Tap("Right");
    pressesAtOnce("the arrow from a damaged tank to a whole one");
    second.Hp = second.MaxHp / 2;
    CloseAllPanels();
    OpenHub(kTank, 1);
    ASSERT_TRUE(Shown("Repair"));
    CloseAllPanels();
    // The durability is written straight into the save, with no press of a repair button, so the
    // button shown before closing must not make the next one grow in.
    second.Hp = second.MaxHp;
    OpenHub(kTank, 1);
    pressesAtOnce("reopened on a tank repaired elsewhere");
}

TEST_F(HubFlowTest, OfflineAnUnownedRoleFallsBackToTheFirst) {
    Start(R"({"online": false})");
    OpenHub(kPlane, 2);
    Tap("Start");
    // Start neither leaves for the chapters nor offers the plane for sale: the hub stays open, and
    // the selection alone changes, from 2 to 0.
    EXPECT_TRUE(PanelSelectPlane::bePanelActive());
    EXPECT_EQ(Selection(kPlane), 0);
    EXPECT_FALSE(HasOpened("PanelBuyRoleTips"));
}

TEST_F(HubFlowTest, TheTopBarFollowsThePurseAndRefusesEnergyWhenFull) {
    Start();
    SetItemCount(kDiamonds, 12);
    SetItemCount(ItemID::Physical, 5);
    OpenHub(kTank, 0);
    // The coins change after the hub has opened, unlike the diamonds, so the bar has to follow the
    // purse and not just read it on opening.
    SetItemCount(kCoins, 3456);
    EXPECT_EQ(TextOf("TopBar/Diamonds/Value"), "12");
    EXPECT_EQ(TextOf("TopBar/Coins/Value"), "3456");
    Tap("Energy");
    EXPECT_FALSE(HasOpened("PanelHeartTips"));
    // Five is full and refuses the press; one less is enough to open the panel.
    SetItemCount(ItemID::Physical, 4);
    Tap("Energy");
    EXPECT_TRUE(HasOpened("PanelHeartTips"));
}

TEST_F(HubFlowTest, ThePlateCountsUpToWhatAnUnownedRoleCouldBecome) {
    Start();
    OpenHub(kTank, 0);
    const auto power = [] { return PanelSelectTank::self->sortCompent->fightNum->nums; };
    EXPECT_EQ(power(), 1100);
    Tap("Right", 0.6f);
    // Both bounds are strict: 0.6 seconds after the press the number must have left 1100 and not
    // yet have reached 5930, which proves that it counts and does not jump.
    EXPECT_THAT(power(), testing::AllOf(testing::Gt(1100), testing::Lt(5930)));
    RunSeconds(kSettleSeconds);
    EXPECT_EQ(power(), 5930);
    EXPECT_TRUE(Shown("Rising"));
    // Back on the owned tank the number must come down again and the rising mark must go, so
    // neither may be left over from the role before.
    Tap("Left", 2);
    EXPECT_EQ(power(), 1100);
    EXPECT_FALSE(Shown("Rising"));
}

TEST_F(HubFlowTest, NoButtonIsCoveredOrCutOffOnAnyScreenShape) {
    Start();
    // These are 4:3, 16:9 and 21:9. On each, the layout is checked on the hub, on the upgrade
    // screen, after turning to the last role there, and on the hub again with that role.
    for (const char* size : {"1024x768", "1280x720", "1680x720"}) {
        Screen::SetMode(ScreenMode::Parse(size));
        for (const RoleType type : {kTank, kPlane}) {
            OpenHub(type, 0);
            ExpectAllInReach(*UiMgr::self->uiCanvas);
            Tap("Upgrade");
            ExpectAllInReach(*UiMgr::self->uiCanvas);
            Tap("Left");
            ExpectAllInReach(*UiMgr::self->uiCanvas);
            Tap("Back");
            ExpectAllInReach(*UiMgr::self->uiCanvas);
        }
    }
}

// The flourish of a new level unrolls its ribbon beside the card that tells what the level gave, not over its words and
// icons; over a screen that marks no place of its own it stands in the middle, as ever.
TEST_F(HubFlowTest, TheFlourishOfANewLevelLeavesTheUpgradeCardInSightOnAnyScreenShape) {
    constexpr float kUnrolled = 0.5f;  // seconds after the tap
    Start();
    const Ref<PanelShowTips> toasts = UiMgr::self->panelShowTips;
    // Taken before any level is bought, while the flourish has not been moved aside, as the place
    // to which it must return at the end.
    const Vec3 middle = toasts->showRoleUpLvAni->LocalPosition();
    for (const char* size : {"1024x768", "1280x720", "1920x1080", "1680x720"}) {
        Screen::SetMode(ScreenMode::Parse(size));
        for (const RoleType type : {kTank, kPlane}) {
            SCOPED_TRACE(fmt::format("{} {}", size, static_cast<int>(type)));
            SetItemCount(kCoins, 100000);
            OpenHub(type, 0);
            Tap("Upgrade");
            // The first press opens the upgrade screen and this one, on the button of the same
            // name there, buys the level. The check has to come while the ribbon is unrolled,
            // hence the short time.
            Tap("Upgrade", kUnrolled);
            const Ref<Object> ribbon = toasts->showRoleUpLvAni->Find("Ribbon");
            ASSERT_TRUE(ribbon->IsShown());
            const Rect card = *OnTheScreen::ShownPixels(*Shown("Side/Card"));
            // MoveClearOf gives the shift that would take the ribbon off the card; with a gap of
            // 0, no shift means that the two do not overlap.
            EXPECT_EQ(OnTheScreen::MoveClearOf(*OnTheScreen::ShownPixels(*ribbon), card, 0), Vec2(0));
            RunSeconds(kSettleSeconds);
        }
    }
    // With the panels closed there is no card to avoid, so a place left over from the last upgrade
    // screen would show as a difference from the middle.
    CloseAllPanels();
    toasts->ShowRoleUpLvAni();
    EXPECT_THAT(toasts->showRoleUpLvAni->LocalPosition(), IsNear(middle));
}

// Each role arrives by the arrows, as a player brings it, on a hub and on an upgrade screen, which stands it further
// to the side, and is watched through its entrance, a tap's trick and the transformations that two tanks make by
// themselves: all of it, outline included, stays below the top bar, and within the window's sides once the carport
// has slid home.
TEST_F(HubFlowTest, EveryRoleStaysWholeInViewOnItsTurntable) {
    constexpr float kCycleSeconds = 12;
    constexpr float kHomeAt = 0.6f;  // after the carport's slide out and back
    constexpr float kTrickAt = 3;
    constexpr int kFramesAStep = 2;
    constexpr float kStep = kFramesAStep * kFrame;
    // Scaled with the window, the allowance is 3 pixels at a height of 720 and 4.5 at 1080.
    constexpr float kOutline = 3.0f / 720;  // of the window's height
    RoleReach role;
    Start();
    for (const char* size : {"1280x720", "1024x768", "1920x1080", "1800x700"}) {
        Screen::SetMode(ScreenMode::Parse(size));
        for (const bool onUpgradeScreen : {false, true}) {
            for (const RoleType type : {kTank, kPlane}) {
                const int count = Data::RoleCount(type);
                if (onUpgradeScreen) {
                    // Both branches end on the last role, so that the first press of the right
                    // arrow wraps to role 0 and the loop's index keeps step with the carport.
                    OpenHub(type, 0);
                    Tap("Upgrade");
                    Tap("Left");
                } else {
                    OpenHub(type, count - 1);
                }
                const CarportRoles& carport = PanelCarport::self->CarportOf(type);
                for (int roleI = 0; roleI < count; ++roleI) {
                    // No time runs with the press, so the seconds below count from the very start
                    // of the change.
                    Tap("Right", 0);
                    Rect reach = RoleReach::kNothing;
                    float highest = -kInfinity;
                    for (float seconds = 0; seconds < kCycleSeconds; seconds += kStep) {
                        // True for the one step that reaches or crosses the third second, so the
                        // trick is started once, even though the summed steps may never equal 3
                        // exactly.
                        if (seconds < kTrickAt && seconds + kStep >= kTrickAt) {
                            carport.roles[roleI]->Get<UiRole>()->SetShowSpecialAni();
                        }
                        RunFrames(kFramesAStep);
                        const Rect now = role.Of(*carport.uiRoles[carport.roleI]);
                        highest = std::max(highest, now.max.y);
                        // The height counts from the press on, but the sides only from 0.6
                        // seconds: until then the carport slides past the window's edges on
                        // purpose, and joining those frames would fail the check for any role.
                        reach = seconds >= kHomeAt ? RoleReach::Joined(reach, now) : reach;
                    }
                    SCOPED_TRACE(fmt::format("{} {} at {}{}", type == kTank ? "tank" : "plane", roleI, size,
                                             onUpgradeScreen ? " on the upgrade screen" : ""));
                    const float outline = kOutline * Screen::Size().y;
                    // Screen y grows upwards, so the bar's lower edge is its minimum and the
                    // highest point of the role, outline added, must not pass it.
                    EXPECT_LE(highest + outline, UiProbe::ScreenRect(*Shown("TopBar"))->min.y) << "under the top bar";
                    EXPECT_GE(reach.min.x - outline, 0);
                    EXPECT_LE(reach.max.x + outline, Screen::Size().x);
                }
                if (onUpgradeScreen) {
                    Tap("Back");  // which turns the camera back to the hubs' view
                }
            }
        }
    }
}

/// A button of a hub, and the panel that it opens.
struct Door {
    // Becomes the name of the test instance, so it must be unique in the table and made of letters
    // and digits.
    const char* name;
    Role role;
    const char* button;
    const char* opens;
    bool isSpecialUser = false;
    int diamonds = 0;
};

class HubDoorTest : public HubTest, public testing::WithParamInterface<Door> {};

TEST_P(HubDoorTest, OpensItsPanel) {
    const Door& door = GetParam();
    Start(R"({"online": true})");
    Data::self->isSimulateSpecialUser = door.isSpecialUser;
    // A whole tank below the highest level shows MaxLevel only with this switch on; without it the
    // SpecialMaxLevel row would have no button to tap.
    TarvelManager::GetInstance().beRepairBtn = true;
    SetItemCount(kDiamonds, door.diamonds);
    OpenHub(door.role.roleType, door.role.roleI);
    Tap(door.button);
    EXPECT_TRUE(HasOpened(door.opens));
}

// Fields left out mean an ordinary user with no diamonds. The rows for tank 1 mark the limit for a
// special user: 60 diamonds lead to the purchase, 59 to the gift panel, while an ordinary user
// gets the purchase panel even with none.
const Door kDoors[] = {
    {"Treasure", {RoleType::T_Tank, 0}, "Treasure", "PanelLucky"},
    {"Vip", {RoleType::T_Plane, 0}, "Vip", "PanelVip"},
    {"TankPack", {RoleType::T_Tank, 0}, "Pack", "PanelGiftRole1CJ"},
    {"PlanePack", {RoleType::T_Plane, 0}, "Pack", "PanelGiftRole2WD"},
    {"Coins", {RoleType::T_Tank, 0}, "TopBar/Coins", "PanelGameShop"},
    {"Diamonds", {RoleType::T_Plane, 0}, "TopBar/Diamonds", "PanelGameShop"},
    {"SpecialMaxLevel", {RoleType::T_Tank, 0}, "MaxLevel", "PanelGiftNoNormal", true, 500},
    {"StartShort", {RoleType::T_Tank, 1}, "Start", "PanelBuyRoleTips"},
    {"StartForMoney", {RoleType::T_Plane, 3}, "Start", "PanelBuyRoleTips"},
    {"SpecialStartWithEnough", {RoleType::T_Tank, 1}, "Start", "PanelBuyRoleTips", true, 60},
    {"SpecialStartShort", {RoleType::T_Tank, 1}, "Start", "PanelGiftNoNormal", true, 59},
    {"SpecialStartOnCrossover", {RoleType::T_Plane, 6}, "Start", "PanelTryUseRole", true},
};

INSTANTIATE_TEST_SUITE_P(Doors, HubDoorTest, testing::ValuesIn(kDoors),
                         [](const testing::TestParamInfo<Door>& row) { return row.param.name; });

}  // namespace
