/*
 * Checks the packs on two levels. Some tests call a pack's grant directly and look at what it
 * adds, whether a second call adds more and what a restart remembers; the others open the panel
 * and buy with taps, for diamonds, money or videos. What has been bought is kept in static flags
 * of the panel classes and in the save, so several tests set or clear those flags by hand to reach
 * the state they need. The last part covers the red packet, which switches between a free and a
 * paid side through `Data::self->beGiftYSQPayment`.
 */
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/widgets/SpriteNumber.h"
#include "services/ads/VideoPlayerManager.h"
#include "shop/gifts/PanelGiftDino.h"
#include "shop/gifts/PanelGiftJqr.h"
#include "shop/gifts/PanelGiftRole1CJ.h"
#include "shop/gifts/PanelGiftRole2WD.h"
#include "shop/gifts/PanelGiftXunKai.h"
#include "shop/gifts/PanelGiftYSQ.h"
#include "shop/gifts/PanelGiftZqLW.h"
#include "state/storage/LPlayerUtils.h"
#include "state/storage/SaveDataManager.h"
#include "state/tables/RewardDatas.h"
#include "tests/shop/gifts/GiftTest.h"

namespace {

/// The pack panels and their grants.
class GiftPacksTest : public GiftTest {
protected:
    // The callback is static and outlives a test, while the crossover test fills it with a lambda
    // that refers to its local variables. Left in place, it could be called after they are gone.
    void TearDown() override {
        GiftTest::TearDown();
        PanelGiftXunKai::successCalllBack = nullptr;
    }
};

/// The goods of a pack that is sold once, as its grant adds them.
struct OnceOnly {
    const char* name;
    // The item that counts the pack itself, expected to be 1 after any number of grants.
    int itemId;
    void (*grant)(bool);
    // Points at the panel class's static flag, so that a test can clear what is in memory and
    // leave the save alone.
    bool* flag;
    // Under this key the save holds 1 once the pack is bought.
    const char* key;
    int coins;
    int diamonds;
    int fragments;  // of the third tank
};

// The two role packs bring no coins, diamonds or fragments; their tanks and planes are checked
// after the loop over this table.
const OnceOnly kOnceOnly[] = {
    {"Birthday", 48, PanelGiftZqLW::BuyBack, &PanelGiftZqLW::beBuyGiftZqLW, "beBuyGiftZqLW", 5000, 10, 10},
    {"Support", 56, PanelGiftJqr::BuyBack, &PanelGiftJqr::beBuyGiftJqr, "beBuyGiftJqr", 1000, 2, 0},
    {"Tanks", 45, PanelGiftRole1CJ::BuyBack, &PanelGiftRole1CJ::beBuyGiftCJ, "beBuyGiftCJ", 0, 0, 0},
    {"Planes", 46, PanelGiftRole2WD::BuyBack, &PanelGiftRole2WD::beBuyGiftWD, "beBuyGiftWD", 0, 0, 0},
};

TEST_F(GiftPacksTest, APackSoldOnceGrantsOnceAndRemembersItAcrossARestart) {
    Start();
    for (const OnceOnly& pack : kOnceOnly) {
        SCOPED_TRACE(pack.name);
        // The packs add to the same items. Without this reset the second row would find 5000 +
        // 1000 coins instead of 1000.
        SetItemCount(kCoins, 0);
        SetItemCount(kDiamonds, 0);
        SetItemCount(30, 0);
        // Granted twice, with either value of the argument: the second call must add nothing.
        pack.grant(true);
        pack.grant(false);
        EXPECT_EQ(ItemCount(pack.itemId), 1);
        EXPECT_EQ(ItemCount(kCoins), pack.coins);
        EXPECT_EQ(ItemCount(kDiamonds), pack.diamonds);
        EXPECT_EQ(ItemCount(30), pack.fragments);
        EXPECT_EQ(LPlayerUtils::GetInt(pack.key), 1);
    }
    // The starting tank and plane were owned before the packs, so a count of 1 also shows that
    // they were not added again.
    for (int roleI = 0; roleI < 5; ++roleI) {
        EXPECT_EQ(RoleCount(kTank, roleI), 1);
        EXPECT_EQ(RoleCount(kPlane, roleI), 1);
    }

    // Clears the flags in memory only. If they are true after the reboot, they were read back from
    // the save.
    for (const OnceOnly& pack : kOnceOnly) {
        *pack.flag = false;
    }
    Reboot();
    for (const OnceOnly& pack : kOnceOnly) {
        EXPECT_TRUE(*pack.flag) << pack.name;
    }
}

TEST_F(GiftPacksTest, TheRolePacksOnlyAddWhatIsMissingAndCountAsBoughtOnceAllAreOwned) {
    Start();
    // Two of the tanks are bought singly first, so the pack has both owned and missing tanks to
    // deal with: tank 1 stays at 1 and tank 4 is added.
    GameDataSave::BuyRole(kTank, 1);
    GameDataSave::BuyRole(kTank, 3);
    PanelGiftRole1CJ::BuyBack(true);
    EXPECT_EQ(RoleCount(kTank, 1), 1);
    EXPECT_EQ(RoleCount(kTank, 4), 1);

    for (int roleI = 0; roleI < 5; ++roleI) {
        GameDataSave::BuyRole(kPlane, roleI);
    }
    // Buying every plane singly does not mark the pack as bought. CheckBuy notices that nothing is
    // missing, and then sets the flag, adds the pack's item and stores the key.
    EXPECT_FALSE(PanelGiftRole2WD::beBuyGiftWD);
    EXPECT_TRUE(PanelGiftRole2WD::CheckBuy());
    EXPECT_TRUE(PanelGiftRole2WD::beBuyGiftWD);
    EXPECT_EQ(ItemCount(46), 1);
    EXPECT_EQ(LPlayerUtils::GetInt("beBuyGiftWD"), 1);
}

TEST_F(GiftPacksTest, PacksWithoutAGuardGrantAgainEachTime) {
    Start();
    PanelGiftDino::BuyBack();
    PanelGiftDino::BuyBack();
    // Each grant adds one more, so two calls leave 2 of both roles. CheckCanBuy reports that the
    // pack is owned, but BuyBack itself does not ask it.
    EXPECT_EQ(RoleCount(kTank, 4), 2);
    EXPECT_EQ(RoleCount(kPlane, 5), 2);
    EXPECT_FALSE(PanelGiftDino::CheckCanBuy());

    PanelGiftYSQ::BuyBack(true);
    PanelGiftYSQ::BuyBack(true);
    // Two grants of 3000 coins and 300 diamonds.
    EXPECT_EQ(ItemCount(kCoins), 6000);
    EXPECT_EQ(ItemCount(kDiamonds), 600);
    EXPECT_EQ(ItemCount(47), 2);
}

TEST_F(GiftPacksTest, TheTankPackIsSoldForItsDiamondsThroughItsShow) {
    Start();
    // One diamond short of the price of 450.
    SetItemCount(kDiamonds, 449);
    int exits = 0;
    PanelGiftRole1CJ::OpenPanel(false, {}, [&] { ++exits; });
    // Early in the opening show, when the button has not appeared yet.
    RunSeconds(0.3f);
    EXPECT_FALSE(Shown("Deal/Buy"));
    RunSeconds(2);
    EXPECT_EQ(TextOf("Deal/Buy/Inlay/Price"), "450");
    Tap("Deal/Buy");
    EXPECT_EQ(ItemCount(kDiamonds), 449);
    EXPECT_TRUE(HasOpened("PanelRMBTips"));
    EXPECT_TRUE(PanelGiftRole1CJ::bePanelActive());
    // Closes the shortage panel, which lies over the pack, so that the next tap reaches the pack's
    // button.
    PressBackKey();

    SetItemCount(kDiamonds, 500);
    Tap("Deal/Buy");
    // 500 - 450 = 50.
    EXPECT_EQ(ItemCount(kDiamonds), 50);
    EXPECT_TRUE(Owns(kTank, 4));
    EXPECT_EQ(ItemCount(45), 1);
    EXPECT_TRUE(Data::self->beChangeRole1);
    EXPECT_FALSE(PanelGiftRole1CJ::bePanelActive());
    // The exit callback ran for the sale that closed the pack, and not when the shortage panel was
    // closed before it.
    EXPECT_EQ(exits, 1);
}

// Bought in the shop opened over it, the pack is not sold a second time when the player comes back to it.
TEST_F(GiftPacksTest, TheTankPackBoughtMeanwhileSpendsNothingAndCloses) {
    Start();
    SetItemCount(kDiamonds, 1000);
    PanelGiftRole1CJ::OpenPanel(false, {}, {});
    RunSeconds(3);
    // Stands for the purchase made elsewhere: the pack is granted while its panel is still open
    // and its button still live.
    PanelGiftRole1CJ::BuyBack(true);
    Tap("Deal/Buy");
    EXPECT_EQ(ItemCount(kDiamonds), 1000);
    EXPECT_FALSE(PanelGiftRole1CJ::bePanelActive());
}

TEST_F(GiftPacksTest, APackForMoneyIsChargedOnceAndNotAgainOnceBought) {
    Start();
    PanelGiftZqLW::OpenPanel({});
    RunSeconds(kSettleSeconds);
    // The wait lets the store's answer arrive, since the goods are added only then.
    Tap("Deal/Buy", 3);
    EXPECT_EQ(charges, 1);
    EXPECT_EQ(ItemCount(kDiamonds), 10);
    EXPECT_EQ(ItemCount(kCoins), 5000);
    EXPECT_EQ(ItemCount(30), 10);
    EXPECT_FALSE(PanelGiftZqLW::bePanelActive());

    // The unary plus turns each lambda into a plain function pointer; two lambdas have different
    // types and could not share one list.
    for (const auto open : {+[] { PanelGiftZqLW::OpenPanel({}); }, +[] { PanelGiftJqr::OpenPanel({}); }}) {
        // Marks the support pack as bought without granting it, which is why the coins still stand
        // at 5000 at the end. The birthday pack was really bought above.
        PanelGiftJqr::beBuyGiftJqr = true;
        open();
        RunSeconds(kSettleSeconds);
        // A short wait, so that the toast is still queued or on screen when it is looked for.
        Tap("Deal/Buy", 0.1f);
        EXPECT_TRUE(Toasted("您已拥有这个礼包"));
        // Long enough for a charge to have been asked for and answered, had the tap caused one.
        RunSeconds(3);
        EXPECT_EQ(charges, 1);
        PressBackKey();
    }
    EXPECT_EQ(ItemCount(kCoins), 5000);
}

TEST_F(GiftPacksTest, AFailedPurchaseLeavesThePackOpenAndGrantsNothing) {
    Start(R"({"online": true, "host": {"returns": {"getVideoPosInfo": ""}, "answers": {"doCharge": "2"}}})");
    PanelGiftJqr::OpenPanel({});
    RunSeconds(kSettleSeconds);
    Tap("Deal/Buy", 3);
    // The charge was asked for, so it is the store's answer, and not a missing request, that kept
    // the goods back.
    EXPECT_EQ(charges, 1);
    EXPECT_EQ(ItemCount(kCoins), 0);
    EXPECT_FALSE(PanelGiftJqr::beBuyGiftJqr);
    EXPECT_TRUE(PanelGiftJqr::bePanelActive());
}

TEST_F(GiftPacksTest, TheDinoPackNamesItsPriceAndAddsBothRoles) {
    Start();
    UiMgr::self->OpenPanel("PanelGiftDino");
    RunSeconds(kSettleSeconds);
    // This pack is sold for money, and its label is the place where the player reads the price of
    // 28 yuan.
    EXPECT_EQ(TextOf("Deal/Buy/Label"), "花费28元购买岩甲小队礼包");
    Tap("Deal/Buy", 3);
    EXPECT_TRUE(Owns(kTank, 4));
    EXPECT_TRUE(Owns(kPlane, 5));
    EXPECT_EQ(LPlayerUtils::GetInt("HaveGiftDino"), 1);
    EXPECT_FALSE(IsOpen("PanelGiftDino"));
}

// A purchase in the first second leaves the panel open; pressing again must not spend for roles already owned.
TEST_F(GiftPacksTest, TheCrossoverPackIsSoldOnceEvenWhileItCannotBeClosed) {
    Start();
    // Enough for two purchases of 600, so a second one would go through and leave 100 instead of
    // 700.
    SetItemCount(kDiamonds, 1300);
    int successes = 0;
    UiMgr::self->OpenPanel("PanelGifXunKai", [&] { PanelGiftXunKai::successCalllBack = [&] { ++successes; }; });
    // Only two frames, to stay within the first second, in which the panel refuses to close.
    RunFrames(2);
    Tap("Deal/Buy", 0.1f);
    EXPECT_EQ(ItemCount(kDiamonds), 700);
    EXPECT_TRUE(Owns(kTank, 5) && Owns(kPlane, 6));
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(IsOpen("PanelGifXunKai"));
    Tap("Deal/Buy", 0);
    PressBackKey();
    EXPECT_TRUE(IsOpen("PanelGifXunKai"));
    PressBackKey();
    EXPECT_EQ(ItemCount(kDiamonds), 700);
    EXPECT_EQ(RoleCount(kTank, 5), 1);
    EXPECT_FALSE(IsOpen("PanelGifXunKai"));
}

TEST_F(GiftPacksTest, TheCrossoverPackRefusesToCloseInItsFirstSecond) {
    Start();
    // Far below the price of 600, so the tap leads to the shortage panel and CheckBuy stays false.
    SetItemCount(kDiamonds, 10);
    UiMgr::self->OpenPanel("PanelGifXunKai");
    RunFrames(2);
    PressBackKey();
    EXPECT_TRUE(IsOpen("PanelGifXunKai"));
    Tap("Deal/Buy");
    EXPECT_EQ(ItemCount(kDiamonds), 10);
    EXPECT_TRUE(HasOpened("PanelRMBTips"));
    EXPECT_FALSE(PanelGiftXunKai::CheckBuy());
}

TEST_F(GiftPacksTest, ThePlanePackCountsItsVideos) {
    Start(R"({"online": true})");
    PanelGiftRole2WD::OpenPanel(false, {});
    RunSeconds(kSettleSeconds);
    EXPECT_EQ(TextOf("Deal/Watch/Count"), "观看8次后获得");
    Tap("Deal/Watch", 3);
    EXPECT_EQ(TextOf("Deal/Watch/Count"), "观看7次后获得");
    // One video has been watched already; seven more make eight. Before each of them the plane
    // must still be missing, so it cannot come a video early.
    for (int watched = 1; watched < 8; ++watched) {
        EXPECT_FALSE(Owns(kPlane, 4));
        Tap("Deal/Watch", 3);
    }
    EXPECT_TRUE(Owns(kPlane, 4));
    EXPECT_TRUE(PanelGiftRole2WD::beBuyGiftWD);
    EXPECT_TRUE(Data::self->beChangeRole2);
    EXPECT_FALSE(PanelGiftRole2WD::bePanelActive());
}

// The last video ends after the player has closed the pack, whose panel is gone by then.
TEST_F(GiftPacksTest, ThePlanePackGrantsForAVideoThatEndsAfterItHasClosed) {
    StartWithHeldVideos();
    // Adds seven views to the counter directly, so that one real video is left out of eight.
    for (int watched = 0; watched < 7; ++watched) {
        VideoPlayerManager::self->AddCurPosCount(VideoPosition::无敌阿墨礼包);
    }
    PanelGiftRole2WD::OpenPanel(false, {});
    RunSeconds(kSettleSeconds);
    EXPECT_EQ(TextOf("Deal/Watch/Count"), "观看1次后获得");
    Tap("Deal/Watch");
    PressBackKey();
    // The panel object is gone before the video ends. The grant that follows can therefore rely
    // only on state outside the panel.
    EXPECT_FALSE(PanelGiftRole2WD::self);
    FinishHeldVideo();
    EXPECT_TRUE(Owns(kPlane, 4));
    EXPECT_TRUE(PanelGiftRole2WD::beBuyGiftWD);
    EXPECT_TRUE(Toasted("恭喜获得无敌阿墨礼包"));
}

TEST_F(GiftPacksTest, TheRedPacketAlternatesBetweenAFreeGiftAndAPurchase) {
    Start();
    PanelGiftYSQ::OpenPanel({});
    RunSeconds(0.05f);
    EXPECT_FALSE(Shown("Deal/Get"));
    RunSeconds(2);
    // The free gift has to be taken first: there is no close button until then.
    EXPECT_FALSE(Shown("Close"));
    Tap("Deal/Get", 2);
    EXPECT_EQ(ItemCount(kCoins), 2000);
    EXPECT_EQ(ItemCount(30), 2);
    EXPECT_TRUE(Data::self->beGiftYSQPayment);
    EXPECT_TRUE(Shown("Close"));
    // The slots now show the paid goods, whose diamonds are 300.
    EXPECT_EQ(TextOf("Slot1/Count"), "x300");

    Tap("Deal/Buy", 3);
    // 2000 coins from the free gift and 3000 bought; likewise 20 + 300 diamonds below.
    EXPECT_EQ(ItemCount(kCoins), 5000);
    EXPECT_EQ(ItemCount(kDiamonds), 320);
    EXPECT_EQ(ItemCount(47), 1);
    // The purchase turns the packet back to its free side for the next time.
    EXPECT_FALSE(Data::self->beGiftYSQPayment);
    EXPECT_FALSE(PanelGiftYSQ::bePanelActive());
}

// The red packet's lists are the reward lines that settlements and chests use too, read as items by name.
TEST_F(GiftPacksTest, TheRedPacketsListsAreRewardLinesOfItems) {
    Start();
    PanelGiftYSQ::OpenPanel({});
    const List<GameItemData> free{{ItemEnum::Coin, 2000}, {ItemEnum::Diamond, 20}, {ItemEnum::SuiPian_RoleT_3, 2}};
    const List<GameItemData> paid{{ItemEnum::Coin, 3000}, {ItemEnum::Diamond, 300}};
    // Compares lengths and entries in order, so a reordered reward line fails too.
    EXPECT_TRUE(std::ranges::equal(PanelGiftYSQ::self->freeGetData, free));
    EXPECT_TRUE(std::ranges::equal(PanelGiftYSQ::self->paymentData, paid));
}

TEST_F(GiftPacksTest, PassedChaptersBringTheFreeRedPacketBackTwiceAtMost) {
    Start();
    Data& data = *Data::self;
    // Puts the packet on its paid side with a remembered chapter of -1, which lies behind any
    // progress, and opens it. Returns whether opening brought the free gift back.
    const auto openAfterAChapter = [&] {
        data.beGiftYSQPayment = true;
        data.saveGiftYSQPassChapter = -1;
        PanelGiftYSQ::OpenPanel({});
        RunSeconds(kSettleSeconds);
        // Closed by its own method, because the close button is hidden while a free gift waits.
        PanelGiftYSQ::self->exitPanel();
        return !data.beGiftYSQPayment;
    };
    EXPECT_TRUE(openAfterAChapter());
    EXPECT_TRUE(openAfterAChapter());
    EXPECT_FALSE(openAfterAChapter());
    // The third opening was refused because the save already counts two returned gifts.
    EXPECT_EQ(data.saveGetGiftYSQFree, 2);

    data.beGiftYSQPayment = true;
    data.saveGetGiftYSQFree = 0;
    // The count is 0 again, so what keeps the packet on its paid side now is the remembered
    // chapter, two ahead of the player's progress.
    data.saveGiftYSQPassChapter = GameDataSave::GetPassChapterI() + 2;
    PanelGiftYSQ::OpenPanel({});
    EXPECT_TRUE(data.beGiftYSQPayment);
}

/// Where the letters of a centred text are drawn, on screen.
Rect InkOf(const Object& label) {
    const Rect box = *UiProbe::ScreenRect(label);
    // Screen pixels for one unit of the label's own size. A box 50 pixels high for a label 25
    // units high gives 2, and a text 60 units wide then covers 120 pixels.
    const float scale = box.Size().y / label.Get<RectTransform>()->Size().y;
    const Vec2 half = label.Get<Text>()->Layout().size * scale * 0.5f;
    // Laid out around the middle of the box, which is right for centred text only.
    return {box.Center() - half, box.Center() + half};
}

// Edges that merely touch do not overlap: a box that ends at x = 10 is clear of one that begins
// there.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(GiftPacksTest, TheRedPacketsPriceStandsClearOfItsCaptionOnEveryScreenShape) {
    Start();
    // With the free gift out of the way, and no passed chapter to bring it back, the panel opens
    // on the side that shows the price.
    Data::self->beGiftYSQPayment = true;
    Data::self->saveGiftYSQPassChapter = GameDataSave::GetPassChapterI() + 2;
    PanelGiftYSQ::OpenPanel({});
    RunSeconds(3);
    for (const char* size : {"1024x768", "1280x720", "1680x720"}) {
        SCOPED_TRACE(size);
        Screen::SetMode(ScreenMode::Parse(size));
        RunFrames(1);
        const Rect caption = InkOf(*Shown("Deal/Buy/Label"));
        const Ref<SpriteNumber> price = PanelGiftYSQ::self->priceNum;
        // Without a visible price the loop below could pass with nothing to compare.
        ASSERT_TRUE(price->Owner().IsActive());
        // Each digit is a picture of its own and is held against the drawn letters, since the
        // label's box may be wider than its text.
        for (const Ref<Image>& digit : price->Owner().GetAllInChildren<Image>()) {
            EXPECT_FALSE(Overlap(*UiProbe::ScreenRect(digit->Owner()), caption)) << digit->Owner().Path();
        }
        ExpectAllInReach(PanelGiftYSQ::self->Owner());
    }
}

}  // namespace
