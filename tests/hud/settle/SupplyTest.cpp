/*
 * Opens the endless mode's supply station in a running level and checks its two faces: a repair
 * priced by damage, and a role for sale at certain waves. Health shares, coins, owned roles, the
 * wave number and the server switch decide which face appears, so they are set before the panel
 * opens. Taps then go through injected input, and the results are read from the panel, the item
 * counts and the live tank and plane. The panel pauses the game while it is up, so several tests
 * also check that closing it lifts the pause.
 */
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/platform/Input.h"
#include "engine/platform/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiProbe.h"
#include "flow/endless/EndLessModeMgr.h"
#include "framework/time/TimeScale.h"
#include "hud/settle/PanelSupply.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "services/sdk/TarvelManager.h"
#include "state/Data.h"
#include "tests/game_support/LevelTest.h"

namespace {

constexpr int kCoin = Constants::COIN;
constexpr auto kFreeKey = "BeHasRepairFree";
constexpr float kOpening = 1;                                      // the opening animation, and the buttons coming up
constexpr int kStationTank = static_cast<int>(ItemEnum::Role4_T);  // sold at waves 6 and 14

class SupplyTest : public LevelTest {
protected:
    // Starts from a plain paid repair: the switch is off, so no role is offered, and the stored
    // key marks the free repair as used. Tests that want either one change it themselves.
    SupplyTest() {
        StartLevel(0);
        EndLessModeMgr::Instance = Player::self->Owner().Add<EndLessModeMgr>();
        TarvelManager::GetInstance().beStationBuy = false;
        Store::SetInt(kFreeKey, 1);
        supply = PanelSupply::FindOrCreate();
    }
    // The manager is a singleton that outlives the fixture, so a switch left on would carry over
    // into the next test.
    ~SupplyTest() override { TarvelManager::GetInstance().beStationBuy = false; }

    // Sets the current health of tank and plane as shares of their maximum; the cast drops
    // fractions, so 0.5 of 101 is 50. Both live objects are written, so call it while the plane
    // still exists.
    static void SetShares(float tank, float plane) {
        const Data& data = *Data::self;
        Player::self->curHp = static_cast<int>(tank * data._savePlayers[data.curPlayerI].MaxHp);
        FollowC::self->curHp = static_cast<int>(plane * data._saveFollowC[data.curFollowCI].MaxHp);
    }

    // Presses the middle of the button on screen and lets frames pass so that the press and the
    // release are each seen. A failed assertion leaves just this helper: a hidden button is
    // reported and gets no press, but the calling test goes on.
    void Tap(const Ref<Object>& button) {
        ASSERT_TRUE(button->IsShown()) << button->Path();
        Input::InjectPress(UiProbe::ScreenRect(*button)->Center());
        RunFrames(3);
        Input::InjectRelease();
        RunFrames(3);
    }

    // Waits out the opening animation, during which clicks are ignored. Tests that need that
    // moment call `PanelSupply::OpenPanel` themselves.
    void Open() {
        PanelSupply::OpenPanel();
        RunSeconds(kOpening);
    }

    Ref<PanelSupply> supply;
};

TEST_F(SupplyTest, TheWeakerRolePicturedAndTheMeanShareSetsThePriceOfARepair) {
    struct Case {
        float tank, plane;
        int picture, cost;
    };
    const Data& data = *Data::self;
    const int tank = PanelSupply::PictureIndex(RoleType::T_Tank, data.curPlayerI);
    const int plane = PanelSupply::PictureIndex(RoleType::T_Plane, data.curFollowCI);
    // The mean share sets the price: 0.45 costs 5000, while 0.55 and exactly 0.5 cost 3000. The
    // picture follows the lower share, and the last case shows that a tie goes to the plane.
    for (const Case& c : {Case{0.4f, 0.5f, tank, 5000}, Case{0.7f, 0.4f, plane, 3000}, Case{0.5f, 0.5f, plane, 3000}}) {
        SetShares(c.tank, c.plane);
        Open();
        ASSERT_TRUE(PanelSupply::bePanelActive());
        EXPECT_EQ(supply->ShowSupplyItem->sprite, supply->SupplyItemIMGs[c.picture]) << c.tank << " " << c.plane;
        EXPECT_EQ(supply->repairCostNum, c.cost);
        EXPECT_EQ(supply->RepairTX[2]->text, fmt::format("装备破损，是否花费{}金币，全部修复至满耐久？", c.cost));
        EXPECT_TRUE(TimeScale::GetCurIsPause());
        Tap(supply->btnBack);
        EXPECT_FALSE(PanelSupply::bePanelActive());
        EXPECT_FALSE(TimeScale::GetCurIsPause());
    }
    // With nothing to mend and no role on offer the panel does not open at all.
    SetShares(1, 1);
    PanelSupply::OpenPanel();
    EXPECT_FALSE(PanelSupply::bePanelActive());
}

TEST_F(SupplyTest, ARoleComesAtItsTwoWavesOnlyWhileUnownedAndOnlyWithTheServerSwitch) {
    SetItemCount(kStationTank, 0);
    // Waves 10 and 22 show that the two sales are fixed waves and not a cycle of four or eight.
    const std::vector<std::pair<int, bool>> waves{{5, false}, {6, true}, {10, false}, {14, true}, {22, false}};
    TarvelManager::GetInstance().beStationBuy = true;
    for (const auto& [wave, isOffered] : waves) {
        EndLessModeMgr::Instance->waveNum = wave;
        EXPECT_EQ(supply->CheckBuyRole(), isOffered) << "wave " << wave;
    }
    // Back to a selling wave, so that each refusal below comes from the one condition it changes.
    EndLessModeMgr::Instance->waveNum = 6;
    SetItemCount(kStationTank, 1);
    EXPECT_FALSE(supply->CheckBuyRole());
    SetItemCount(kStationTank, 0);
    TarvelManager::GetInstance().beStationBuy = false;
    EXPECT_FALSE(supply->CheckBuyRole());
}

TEST_F(SupplyTest, TheFirstPanelEverUsesTheFreeRepairUpEvenWhenItOffersARole) {
    // Without the key the next panel counts as the first ever.
    Store::DeleteKey(kFreeKey);
    SetItemCount(kStationTank, 0);
    TarvelManager::GetInstance().beStationBuy = true;
    EndLessModeMgr::Instance->waveNum = 6;
    SetShares(0.3f, 0.3f);
    Open();
    EXPECT_FALSE(supply->beSupplyRepair);
    EXPECT_TRUE(supply->BtnBuyTF->IsShown());
    EXPECT_FALSE(supply->BtnRepairTF->IsShown());
    // The key is written although this panel offered a role and no repair, so the next repair has
    // to be paid for.
    EXPECT_EQ(Store::GetInt(kFreeKey), 1);
    Tap(supply->btnBack);

    TarvelManager::GetInstance().beStationBuy = false;
    SetItemCount(kCoin, 0);
    Open();
    EXPECT_TRUE(supply->beSupplyRepair);
    EXPECT_FALSE(supply->beRepairFree);
    Tap(supply->btnRepair);  // no coins: nothing is mended, and the panel waits
    EXPECT_TRUE(PanelSupply::bePanelActive());
    EXPECT_LT(Player::self->curHp, Data::self->_savePlayers[Data::self->curPlayerI].MaxHp);
}

// The game waits behind the station, so whatever still moves on it is all that is drawn: its light, its glow and its
// wrench move as it opens, for a repair or for a role on offer, and then come to rest.
TEST_F(SupplyTest, TheStationsLightGlowAndWrenchMoveAsItOpensAndComeToRest) {
    SetItemCount(kStationTank, 0);
    EndLessModeMgr::Instance->waveNum = 6;
    // Takes the world matrix of each visible part of the stage. A part that appears or vanishes
    // changes the list's length, so that counts as movement too.
    const auto placements = [this] {
        std::vector<Mat4> shown;
        supply->Owner().Find("Card/Stage")->Visit(Hidden::Skip, [&](const Object& part) {
            shown.push_back(part.WorldMatrix());
            return true;
        });
        return shown;
    };
    for (const bool isOffered : {false, true}) {
        SCOPED_TRACE(isOffered ? "a role on offer" : "a repair");
        TarvelManager::GetInstance().beStationBuy = isOffered;
        // Damage is set anew in each pass because the repair pass needs some for the panel to
        // open.
        SetShares(0.5f, 0.5f);
        Open();
        ASSERT_TRUE(PanelSupply::bePanelActive());
        EXPECT_EQ(supply->BtnBuyTF->IsShown(), isOffered);
        const std::vector<Mat4> opening = placements();
        RunSeconds(0.5f);
        EXPECT_TRUE(placements() != opening) << "the station stands still as it opens";
        RunSeconds(6);
        const std::vector<Mat4> resting = placements();
        RunSeconds(1);
        EXPECT_TRUE(placements() == resting) << "the station still moves";
        Tap(supply->btnBack);
    }
}

// The finger on the first, free repair taps where the ring of its tap leaves the button's wrench and words in sight.
TEST_F(SupplyTest, TheFreeRepairsFingerLeavesTheButtonsIconAndWordsInSight) {
    Store::DeleteKey(kFreeKey);
    SetShares(0.3f, 0.3f);
    Open();
    ASSERT_TRUE(supply->beRepairFree);
    const Object& button = *supply->btnRepair;
    const Ref<Object> ring = button.Find("finger(Clone)/Light");
    ASSERT_TRUE(ring && ring->IsShown());
    const Rect tap = *UiProbe::ScreenRect(*ring);
    // Divides the ring's current scale out, so the result does not depend on the moment of the
    // tap: a ring 60 wide at scale 1.5 gives a half size of 20, or 40 across.
    const Vec2 half = tap.Size() * 0.5f / ring->LocalScale().x;
    const Rect rest{tap.Center() - half, tap.Center() + half};
    for (const char* part : {"Icon", "Label"}) {
        const Object& shown = *button.Find(part);
        Rect area = *UiProbe::ScreenRect(shown);
        if (const Ref<Text> words = shown.Get<Text>()) {
            // A label's rectangle can be wider than its words, so the laid-out text width is used,
            // converted to screen units. Words 100 wide in a rectangle of 200 that covers 300 on
            // screen give 75 to each side of the centre.
            const float across = words->Layout().size.x * 0.5f * area.Size().x / shown.Get<RectTransform>()->Width();
            area = Rect{{area.Center().x - across, area.min.y}, {area.Center().x + across, area.max.y}};
        }
        // Compares the horizontal spans alone: the ring has to sit beside the part, and being
        // above or below it is not enough.
        EXPECT_FALSE(rest.min.x < area.max.x && area.min.x < rest.max.x) << part;
    }
}

TEST_F(SupplyTest, ARepairIgnoresClicksWhileItPlaysThenMendsBothAndCloses) {
    SetShares(0.6f, 0.9f);
    SetItemCount(kCoin, 3500);
    PanelSupply::OpenPanel();
    // Calls the handler directly, since a tap would first let frames of the animation pass.
    supply->OnButtonClick(*supply->btnBack);  // the opening animation still runs
    EXPECT_TRUE(PanelSupply::bePanelActive());
    RunSeconds(kOpening);

    Tap(supply->btnRepair);
    // Shares of 0.6 and 0.9 average 0.75, which costs 3000 of the 3500 coins. Coins and health
    // change within the frames of the tap, before the panel closes.
    EXPECT_EQ(ItemCount(kCoin), 500);
    const Data& data = *Data::self;
    EXPECT_EQ(Player::self->curHp, data._savePlayers[data.curPlayerI].MaxHp);
    EXPECT_EQ(FollowC::self->curHp, data._saveFollowC[data.curFollowCI].MaxHp);
    supply->OnButtonClick(*supply->btnBack);  // the repair animation runs
    EXPECT_TRUE(PanelSupply::bePanelActive());
    RunUntil([] { return !PanelSupply::bePanelActive(); }, 3);
    EXPECT_FALSE(TimeScale::GetCurIsPause());
}

TEST_F(SupplyTest, ABoughtRoleTakesTheTanksPlaceInTheRunningGame) {
    SetItemCount(kStationTank, 0);
    TarvelManager::GetInstance().beStationBuy = true;
    EndLessModeMgr::Instance->waveNum = 14;
    const Role role = ItemID::GetRole(kStationTank);
    Open();
    ASSERT_TRUE(supply->BtnBuyTF->IsShown());
    // Copied before the purchase, because `Player::self` is read afresh afterwards and must stand
    // at the same spot.
    const Vec3 where = Player::self->Owner().Position();
    Tap(supply->btnBuy);
    RunUntil([] { return !PanelSupply::bePanelActive(); }, 5);

    EXPECT_EQ(ItemCount(kStationTank), 1);
    EXPECT_EQ(Data::self->curPlayerI, role.roleI);
    ASSERT_TRUE(Player::self);
    EXPECT_EQ(Player::self->Owner().Position(), where);
    EXPECT_FALSE(TimeScale::GetCurIsPause());
}

// Tank 5's merge takes the plane out of play for the rest of the level.
TEST_F(SupplyTest, WithThePlaneMergedIntoTheMechTheStationMendsTheTankAndSellsAPlaneForLater) {
    const Data& data = *Data::self;
    // Has to come before the plane is destroyed, as it writes through `FollowC::self`, which is
    // null from then on.
    SetShares(0.5f, 1);
    FollowC::self->Owner().Destroy();
    RunFrames(1);
    ASSERT_FALSE(FollowC::self);
    SetItemCount(kCoin, 5000);
    Open();
    ASSERT_TRUE(PanelSupply::bePanelActive());
    EXPECT_EQ(supply->ShowSupplyItem->sprite,
              supply->SupplyItemIMGs[PanelSupply::PictureIndex(RoleType::T_Tank, data.curPlayerI)]);
    Tap(supply->btnRepair);
    EXPECT_EQ(Player::self->curHp, data._savePlayers[data.curPlayerI].MaxHp);
    RunUntil([] { return !PanelSupply::bePanelActive(); }, 3);

    constexpr int kStationPlane = static_cast<int>(ItemEnum::Role4_P);  // sold at wave 8
    SetItemCount(kStationPlane, 0);
    TarvelManager::GetInstance().beStationBuy = true;
    // The tank has just been mended, so it is the role on offer that opens the panel this time.
    EndLessModeMgr::Instance->waveNum = 8;
    Open();
    ASSERT_TRUE(supply->BtnBuyTF->IsShown());
    Tap(supply->btnBuy);
    RunUntil([] { return !PanelSupply::bePanelActive(); }, 5);
    EXPECT_EQ(ItemCount(kStationPlane), 1);
    EXPECT_EQ(data.curFollowCI, ItemID::GetRole(kStationPlane).roleI);
    // The purchase is recorded as the chosen plane, yet no plane is spawned into the running
    // level.
    EXPECT_FALSE(FollowC::self);
    EXPECT_FALSE(TimeScale::GetCurIsPause());
}

}  // namespace
