/*
 * Checks the question asked before a role is bought and the money offer that can follow it. Tests
 * open the question over the hub with Open, change purse or ownership, tap, and compare what was
 * charged and which roles are owned. Both panels pause the game and add to the back key's actions,
 * so ExpectAllClosed compares the pause and the action count with the state noted before the
 * question opened.
 */
#include "engine/platform/Java.h"
#include "engine/ui/Image.h"
#include "framework/time/TimeScale.h"
#include "services/pay/PaymentConfig.h"
#include "shop/roles/PanelBuyRoleTips.h"
#include "shop/roles/PanelTryUseRole.h"
#include "state/items/LItemManager.h"
#include "tests/menus/hubs/HubTest.h"

namespace {

constexpr int kTankFragments = 30;  // of tank 3, which costs 20 of them or 12 yuan

class RoleBuyOffersTest : public HubTest {
protected:
    void Open(RoleType type, int roleI) {
        OpenHub(kTank, 0);
        // Taken after the hub has opened and before the question does, so it holds the hub's own
        // back actions alone.
        backActions = UiMgr::self->PanelAction.Count();
        PanelBuyRoleTips::OpenPanel(type, roleI);
        RunSeconds(kSettleSeconds);
    }

    void ExpectAllClosed() const {
        EXPECT_FALSE(PanelBuyRoleTips::bePanelActive());
        EXPECT_FALSE(PanelTryUseRole::bePanelActive());
        EXPECT_FALSE(TimeScale::GetCurIsPause());
        // A higher count would mean that a closed panel left its back action behind, and the next
        // back key would go to it.
        EXPECT_EQ(UiMgr::self->PanelAction.Count(), backActions);
    }

    // Read from the pay configuration, so the tests follow a change of price.
    static int MergedPackPrice() {
        return PaymentConfig::GetPayConfigItem(ItemID::Gift_XunKai, 1, DealPayReason::购买, true)->priceInDiamond;
    }

    static std::string ItemName(int itemId) { return LItemManager::Instance().GetItem(itemId)->name; }

    int backActions = 0;
};

TEST_F(RoleBuyOffersTest, TheQuestionNamesThePriceInItsOwnTerms) {
    Start();
    struct Case {
        Role role;
        int fragments;
        std::string name;
        std::string question;  // empty: the details face in its place
        const char* face;
        const char* head;  // the role's own picture, and the robot for the crossover and either of its halves
    };
    // Tank 3 shows the switch of terms: 20 fragments offer the exchange, 19 ask for 12 yuan.
    // Either half of the crossover asks no question and shows the details face, while the pack
    // itself has a price in diamonds.
    const Case cases[] = {
        {{kTank, 1}, 0, ItemName(11), "是否花费60钻石购买？", "Buy/Price/Diamonds", "roles/tank1"},
        {{kTank, 3},
         20,
         ItemName(13),
         fmt::format("是否花费{}购买？", ItemName(kTankFragments)),
         "Buy/Exchange",
         "roles/tank3"},
        {{kTank, 3}, 19, ItemName(13), "是否花费12元购买？", "Buy/Price/Money", "roles/tank3"},
        {{kPlane, 6}, 0, "迅铠合体机甲", "", "Details", "roles/mech"},
        {{kTank, 5}, 0, "迅铠合体机甲", "", "Details", "roles/mech"},
        {{kPlane, 2}, 0, ItemName(22), "是否花费120钻石购买？", "Buy/Price/Diamonds", "roles/plane2"},
        {{RoleType::Gift, 5},
         0,
         ItemName(ItemID::Gift_XunKai),
         fmt::format("是否花费{}钻石购买？", MergedPackPrice()),
         "Buy/Price/Diamonds",
         "roles/mech"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.question);
        SetItemCount(kTankFragments, row.fragments);
        Open(row.role.roleType, row.role.roleI);
        EXPECT_EQ(TextOf("Name/Label"), row.name);
        EXPECT_EQ(PanelBuyRoleTips::self->roleHeadImg->sprite.Name(), row.head);
        EXPECT_EQ(TextOf("Question"), row.question);
        EXPECT_TRUE(Shown(row.face));
        // The exchange must also stay hidden in the rows that ask for diamonds or money.
        EXPECT_EQ(static_cast<bool>(Shown("Buy/Exchange")), row.fragments >= 20);
        ExpectAllInReach(PanelBuyRoleTips::self->Owner());
        // Closes the question before the next row opens its own, and checks that backing out
        // leaves nothing behind.
        PressBackKey();
        ExpectAllClosed();
    }
}

TEST_F(RoleBuyOffersTest, TheMergedPackIsPaidInDiamondsAndThenTheGameGoesOn) {
    Start();
    // One diamond short: the shortage prompt comes up over the question, and the question stays.
    SetItemCount(kDiamonds, MergedPackPrice() - 1);
    Open(RoleType::Gift, Data::XunKaiSaiCheID);
    EXPECT_TRUE(TimeScale::GetCurIsPause());
    Tap("Card/Buy");
    EXPECT_TRUE(HasOpened("PanelRMBTips"));
    EXPECT_TRUE(PanelBuyRoleTips::bePanelActive());
    // Closes the shortage prompt, so that the next tap reaches the question beneath.
    PressBackKey();

    SetItemCount(kDiamonds, MergedPackPrice());
    Tap("Card/Buy");
    EXPECT_TRUE(GameDataSave::BeHas(kTank, Data::XunKaiSaiCheID));
    EXPECT_TRUE(GameDataSave::BeHas(kPlane, Data::XunKaiFeiJiID));
    // The purse held exactly the price, so 0 shows that it was charged once and in full.
    EXPECT_EQ(ItemCount(kDiamonds), 0);
    ExpectAllClosed();
}

TEST_F(RoleBuyOffersTest, WhatWasBoughtMeanwhileIsNotPaidForAgain) {
    Start();
    struct Case {
        const char* name;
        Role role;
        List<Role> ownedMeanwhile;
        bool isCharged;
    };
    // Ownership is not undone between rows. Owning half of the pack still leaves something to buy,
    // so that row is charged; with both halves owned it is not.
    const Case cases[] = {
        {"Diamonds", {kTank, 1}, {{kTank, 1}}, false},
        {"Fragments", {kTank, 3}, {{kTank, 3}}, false},
        {"HalfTheMergedPack", {RoleType::Gift, 5}, {{kTank, 5}}, true},
        {"MergedPack", {RoleType::Gift, 5}, {{kTank, 5}, {kPlane, 6}}, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SetItemCount(kDiamonds, 1000);
        SetItemCount(kTankFragments, 20);
        Open(row.role.roleType, row.role.roleI);
        // As the shop opened over the question would.
        for (const Role& role : row.ownedMeanwhile) {
            GameDataSave::BuyRole(role.roleType, role.roleI);
        }
        Tap("Card/Buy");
        // 1000 diamonds and 20 fragments make 1020, and a payment in either brings the sum below
        // that.
        EXPECT_EQ(ItemCount(kDiamonds) + ItemCount(kTankFragments) < 1020, row.isCharged);
        // For a pack, the plane must be owned at the end, whether it was paid for here or owned
        // before. Other rows pass by the second half.
        EXPECT_TRUE(GameDataSave::BeHas(kPlane, Data::XunKaiFeiJiID) || row.role.roleType != RoleType::Gift);
        ExpectAllClosed();
    }
}

TEST_F(RoleBuyOffersTest, FragmentsGoneSinceTheQuestionGiveNoRoleAndTheOtherPriceIsAsked) {
    Start();
    SetItemCount(kTankFragments, 20);
    Open(kTank, 3);
    EXPECT_TRUE(Shown("Buy/Exchange"));
    SetItemCount(kTankFragments, 19);  // as a purchase over the question might spend them
    // The button still shows the exchange, so the count has to be checked again at the tap. With
    // 19 of 20 nothing is taken, and the question turns to the price in money.
    Tap("Card/Buy");
    EXPECT_FALSE(GameDataSave::BeHas(kTank, 3));
    EXPECT_EQ(ItemCount(kTankFragments), 19);
    EXPECT_TRUE(PanelBuyRoleTips::bePanelActive());
    EXPECT_EQ(TextOf("Question"), "是否花费12元购买？");
    EXPECT_TRUE(Shown("Buy/Price/Money"));
}

TEST_F(RoleBuyOffersTest, ASpecialUserIsSoldTheRoleForMoneyOnTheOffer) {
    int charges = 0;
    // The listener holds a reference to the local count, so it is removed before the test ends.
    Java::Listen([&](const JavaCall& call) { charges += call.method == "doCharge" ? 1 : 0; });
    Start();
    Data::self->isSimulateSpecialUser = true;
    Open(kTank, 3);
    // For this user the tap does not buy at once but opens the offer over the question.
    Tap("Card/Buy");
    ASSERT_TRUE(PanelTryUseRole::bePanelActive());
    EXPECT_TRUE(PanelTryUseRole::self->buyRole);
    EXPECT_EQ(TextOf("Offer/Price"), fmt::format("花费12元购买{}", ItemName(13)));
    EXPECT_TRUE(TimeScale::GetCurIsPause());
    ExpectAllInReach(PanelTryUseRole::self->Owner());

    // The back key leaves the offer, and the question is still there.
    PressBackKey();
    EXPECT_FALSE(PanelTryUseRole::bePanelActive());
    EXPECT_TRUE(PanelBuyRoleTips::bePanelActive());
    Tap("Card/Buy");
    Tap("Offer/Buy");
    // The offer that was left by the back key charged nothing; only the accepted one did.
    EXPECT_EQ(charges, 1);
    EXPECT_TRUE(GameDataSave::BeHas(kTank, 3));
    ExpectAllClosed();
    Java::Listen({});
}

TEST_F(RoleBuyOffersTest, AnOfferOfARoleWithoutAPriceShowsNoneRatherThanTheLastOne) {
    Start();
    OpenHub(kTank, 0);
    // Leaves a price of 12 yuan behind, which the next offer would show if it did not clear its
    // label.
    PanelTryUseRole::OpenPanel(kTank, 3, true, false, {});
    RunSeconds(kSettleSeconds);
    ASSERT_EQ(TextOf("Offer/Price"), fmt::format("花费12元购买{}", ItemName(13)));
    PressBackKey();

    // The crossover tank is sold only with its pack, so the pay configuration has no price of its own.
    PanelTryUseRole::OpenPanel(kTank, Data::XunKaiSaiCheID, true, false, {});
    RunSeconds(kSettleSeconds);
    ASSERT_TRUE(PanelTryUseRole::bePanelActive());
    EXPECT_EQ(TextOf("Offer/Price"), "");
    PressBackKey();
    EXPECT_FALSE(TimeScale::GetCurIsPause());
}

TEST_F(RoleBuyOffersTest, AChargeAnsweredAfterTheOffersAreGoneStillGivesTheRole) {
    Start();
    Data::self->isSimulateSpecialUser = true;
    Open(kPlane, 3);
    Tap("Card/Buy");
    // Holds back the host's answer, so that the charge is still open when both panels are
    // destroyed.
    Java::Hold("doCharge");
    Tap("Offer/Buy");
    PanelTryUseRole::self->Owner().Destroy();
    PanelBuyRoleTips::self->Owner().Destroy();
    // Lets the destruction take effect before the answer arrives, so the role has to be granted
    // without either panel.
    RunFrames(2);
    Java::Send("JavaInterface", "handleResult", "1");
    RunFrames(2);
    // Ends the hold, which is set on Java and not on this fixture, so that later charges are
    // answered again.
    Java::Hold("doCharge", false);
    EXPECT_TRUE(GameDataSave::BeHas(kPlane, 3));
    // The panels were destroyed rather than closed, and the pause they held must be gone all the
    // same.
    EXPECT_FALSE(TimeScale::GetCurIsPause());
}

}  // namespace
