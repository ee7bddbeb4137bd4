/*
 * Tests the card album and the partners' meadow by opening each from the tank hub, tapping or
 * injecting presses, and comparing coins, diamonds, pictures and toasts with what is expected.
 * Cards and partners are granted through MyDataSup, and counts are zeroed so that a total equals
 * what was just paid. The tests of partner earnings move WallClock instead of waiting, then run a
 * frame so that the screen takes in the new time.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "framework/widgets/PanelShowTips.h"
#include "framework/widgets/ShowWordTips.h"
#include "menus/collection/CardPanel2.h"
#include "menus/collection/Partner.h"
#include "menus/collection/PartnerPort.h"
#include "state/collection/MyDataSup.h"
#include "tests/menus/hubs/HubTest.h"

namespace {

/// The toasts shown or waiting.
std::vector<std::string> Toasts() {
    // Toasts on show come first, then the words still queued; a test that wants exactly one toast
    // thereby also rules out a second one in the queue.
    std::vector<std::string> all;
    for (const Ref<ShowWordTips>& tip : UiMgr::self->panelShowTips->Owner().GetAllInChildren<ShowWordTips>()) {
        all.push_back(tip->wordTip->text);
    }
    for (const std::string& word : UiMgr::self->panelShowTips->words) {
        all.push_back(word);
    }
    return all;
}

/// The album, opened from the hub, with only its first card owned.
class AlbumTest : public HubTest {
protected:
    // Start is called here and not in a constructor, so that each test can choose its settings.
    // The album member may be used only after this has run.
    void OpenAlbum(const std::string& settings = kNoVideos) {
        Start(settings);
        MyDataSup::SetGetCard(1001);
        OpenHub(kTank, 0);
        SetItemCount(kCoins, 0);
        SetItemCount(kDiamonds, 0);
        PanelSelectTank::self->ShowCardPanel();
        RunSeconds(kSettleSeconds);
        album = UiMgr::self->uiCanvas->GetInChildren<CardPanel2>();
    }

    // Position 2 is the centre of the ring, where the current card stands.
    std::string PictureAt(int position) const { return album->cardUI[position].cardImgUI->sprite.Name(); }

    Ref<CardPanel2> album;
};

TEST_F(AlbumTest, OnlyAnOwnedCardPaysAndOnlyOnce) {
    OpenAlbum();
    EXPECT_FALSE(Shown("TakeDouble"));
    Tap("Take");
    EXPECT_FALSE(Shown("Take"));
    EXPECT_TRUE(Shown("Taken"));
    // The button is gone after the first payment, so the method is called directly to show that it
    // refuses a second one, and after Next that it refuses a card not owned. 300 coins and 5
    // diamonds are one single payment.
    album->GetCardReward(false);
    Tap("Next");
    EXPECT_FALSE(Shown("Take"));
    album->GetCardReward(false);
    EXPECT_EQ(ItemCount(kCoins), 300);
    EXPECT_EQ(ItemCount(kDiamonds), 5);
}

TEST_F(AlbumTest, ALateVideoDoublesTheCardThatWasPressed) {
    OpenAlbum(R"({"online": true})");
    Tap("TakeDouble", 0);
    ASSERT_EQ(ItemCount(kCoins), 0);
    // Turns the ring on before the video has paid. The doubled reward, 2 * 300 coins and 2 * 5
    // diamonds, must be booked to card 1001, which was pressed, and not to 1002.
    album->BtnArrow(true);
    RunSeconds(4);
    EXPECT_EQ(ItemCount(kCoins), 600);
    EXPECT_EQ(ItemCount(kDiamonds), 10);
    EXPECT_TRUE(MyDataSup::GetCardData(1001).IsGetReward);
    EXPECT_FALSE(MyDataSup::GetCardData(1002).IsGetReward);
}

// The badge on the top bar's card brings each card whose reward waits into the centre in turn, and says so when none
// is left.
TEST_F(AlbumTest, TheBadgeBringsEachWaitingCardInTurn) {
    OpenAlbum();
    MyDataSup::SetGetCard(1004);
    ASSERT_EQ(CardPanel2::CurShowCardID, 1001);
    // Cards 1001 and 1004 both wait, so from 1001 the badge goes to 1004, round to 1001 and on to
    // 1004 again; being shown does not take a card out of the round, Take does.
    for (const int waiting : {1004, 1001, 1004}) {
        Tap("TopBar/Gift");
        EXPECT_EQ(CardPanel2::CurShowCardID, waiting);
        EXPECT_EQ(PictureAt(2), MyDataSup::GetCardIconName(waiting));
        EXPECT_TRUE(Shown("Take"));
    }
    Tap("Take");
    Tap("TopBar/Gift");
    EXPECT_EQ(CardPanel2::CurShowCardID, 1001);
    Tap("Take");
    EXPECT_FALSE(Shown("Waiting"));
    Tap("TopBar/Gift", 0);
    EXPECT_EQ(CardPanel2::CurShowCardID, 1001);
    EXPECT_THAT(Toasts(), testing::Contains("没有待领取的卡片奖励"));
}

TEST_F(AlbumTest, TheRingWrapsBothWaysAndCannotBeLeftWhileItTurns) {
    OpenAlbum();
    // The back key arrives while the ring is turning and must be ignored. One step back from the
    // first card leads to the last, the rainbow.
    Tap("Previous", 0);
    PressBackKey();
    EXPECT_EQ(PictureAt(0), "cards/clover");
    EXPECT_EQ(PictureAt(2), "cards/rainbow");
    EXPECT_NEAR(album->cardUI[2].cardItemUI->LocalPosition().x, 0, 0.01f);

    const Vec2 centre = UiProbe::ScreenRect(*Shown("Ring"))->Center();
    Input::InjectPress(centre);
    // Two moves of 40 pixels, a frame apart, make a drag and not a tap: the ring goes one card on,
    // past the last to the first, and the details stay closed.
    for (const float x : {-40.0f, -80.0f}) {
        RunFrames(1);
        Input::InjectMove(centre + Vec2(x, 0));
    }
    RunFrames(1);
    Input::InjectRelease();
    RunSeconds(kSettleSeconds);
    EXPECT_EQ(PictureAt(2), "cards/tracks");
    EXPECT_FALSE(UiMgr::self->IsPanelOpen("CardInfoPanel"));
    PressBackKey();
    EXPECT_TRUE(PanelSelectTank::bePanelActive());
}

TEST_F(AlbumTest, TheDetailsStepThroughEveryCardAndItsPicture) {
    OpenAlbum();
    const int backActions = UiMgr::self->PanelAction.Count();
    Tap("Ring");
    for (const int id : MyDataSup::GetCardIdList()) {
        EXPECT_EQ(TextOf("CardName/Label"), MyDataSup::GetCardName(id));
        EXPECT_EQ(Shown("Picture")->Get<Image>()->sprite.Name(), MyDataSup::GetCardIconName(id));
        Tap("Next", 0);
    }
    // After as many presses of Next as there are cards the details are back at the first, so
    // Previous must show the last.
    Tap("Previous", 0);
    EXPECT_EQ(TextOf("CardName/Label"), "双彩虹");
    PressBackKey();
    EXPECT_TRUE(UiMgr::self->IsPanelOpen("CardPanel2"));
    EXPECT_EQ(UiMgr::self->PanelAction.Count(), backActions);
}

using PartnerScreenTest = HubTest;

TEST_F(PartnerScreenTest, ATapPaysWholeMinutesUpToTheLimit) {
    Start();
    MyDataSup::SetGetPartner(2004);
    OpenHub(kTank, 0);
    PanelSelectTank::self->ShowPartnerPanel();
    RunSeconds(kSettleSeconds);
    const List<Ref<Partner>> shown = PartnerPort::self->Owner().GetAllInChildren<Partner>();
    ASSERT_EQ(shown.Count(), 1);
    EXPECT_TRUE(Shown("Partner_0/PartnerMask"));
    EXPECT_FALSE(Shown("Partner_3/PartnerMask"));

    const Vec2 duck(Camera::Main()->WorldToScreenPoint(shown[0]->Owner().Position() + kUp * 2.0f));
    // A tap that pays nothing leaves the timer running: 50 + 1790 seconds hold 30 full minutes,
    // 150 coins at 5 a minute. A paying tap starts it over, so 3630 seconds alone give 60 minutes
    // and 300 coins. A day would make 7200 coins and is held at 600.
    for (const auto& [seconds, coins] : {std::pair{50, 0}, {1790, 150}, {3630, 300}, {86400, 600}}) {
        SetItemCount(kCoins, 0);
        WallClock::Set(DateTime::Now() + TimeSpan::FromSeconds(seconds));
        RunFrames(1);
        EXPECT_EQ(shown[0]->showCoinObj->IsActive(), coins > 0);
        Input::InjectPress(duck);
        RunFrames(1);
        Input::InjectRelease();
        RunSeconds(1);
        EXPECT_EQ(ItemCount(kCoins), coins) << seconds;
    }
    EXPECT_EQ(TextOf("Coins/Value"), "600");
    EXPECT_TRUE(TextOf("Partner_3/PartnerTime").starts_with("0:0:"));

    Tap("Back");
    EXPECT_FALSE(PartnerPort::self->Owner().IsShown());
    EXPECT_TRUE(PanelSelectTank::bePanelActive());
}

// Before its first minute a partner pays nothing, but a tap on it still answers, with the time left to wait.
TEST_F(PartnerScreenTest, ATapBeforeTheMinuteSaysHowLongToWait) {
    Start();
    MyDataSup::SetGetPartner(2004);
    OpenHub(kTank, 0);
    PanelSelectTank::self->ShowPartnerPanel();
    RunSeconds(kSettleSeconds);
    const Ref<Partner> duck = PartnerPort::self->Owner().GetAllInChildren<Partner>()[0];
    SetItemCount(kCoins, 0);
    // Clears toasts left from the opening, since the check below accepts one toast and no more.
    UiMgr::ClearToasts();
    // 45 seconds leave 15 of the first minute, which the toast must tell; 14 is accepted as well.
    WallClock::Set(DateTime::Now() + TimeSpan::FromSeconds(45));
    RunFrames(1);
    Input::InjectPress(Vec2(Camera::Main()->WorldToScreenPoint(duck->Owner().Position() + kUp * 2.0f)));
    RunFrames(1);
    Input::InjectRelease();
    RunSeconds(0.5f);
    EXPECT_EQ(ItemCount(kCoins), 0);
    // The stored timer keeps whole seconds.
    EXPECT_THAT(Toasts(),
                testing::ElementsAre(testing::AnyOf(testing::StartsWith("再过14秒"), testing::StartsWith("再过15秒"))));
}

// The partners move on the picnic for as long as it is shown; the windmills behind them turn as it opens and come to
// rest, so that the meadow at rest is drawn again only round the partners.
TEST_F(PartnerScreenTest, TheWindmillsBehindThePartnersComeToRestWhileThePartnersMoveOn) {
    Start();
    MyDataSup::SetGetPartner(2004);
    OpenHub(kTank, 0);
    // Collects world matrices in visiting order, so two results compare object by object and an
    // exact match means that nothing moved.
    const auto placements = [](std::string_view name) {
        std::vector<Mat4> found;
        PartnerPort::self->Owner().Visit(Hidden::Skip, [&](const Object& object) {
            if (object.Name() == name) {
                found.push_back(object.WorldMatrix());
            }
            return true;
        });
        return found;
    };
    for (const char* when : {"opened", "opened again"}) {
        SCOPED_TRACE(when);
        PanelSelectTank::self->ShowPartnerPanel();
        RunSeconds(0.2f);
        const std::vector<Mat4> opening = placements("Sails");
        // Two empty lists would compare as equal, so the sails must be found before their rest can
        // prove anything.
        ASSERT_FALSE(opening.empty());
        RunSeconds(0.5f);
        EXPECT_NE(placements("Sails"), opening) << "the sails stand still as the meadow opens";
        RunSeconds(5);
        const std::vector<Mat4> sails = placements("Sails");
        const std::vector<Mat4> partner = placements("Body");
        ASSERT_FALSE(partner.empty());
        RunSeconds(1);
        EXPECT_EQ(placements("Sails"), sails) << "the sails still turn";
        EXPECT_NE(placements("Body"), partner) << "the partner stands still";
        Tap("Back");
        RunSeconds(kSettleSeconds);
    }
}

// A clock put back, before the partners are shown or while they are, starts the timer over from it, so that the
// partner earns again after a minute and not once the clock has come round.
TEST_F(PartnerScreenTest, AClockPutBackStartsTheTimerOver) {
    Start();
    MyDataSup::SetGetPartner(2004);
    WallClock::Set(DateTime::Now() - TimeSpan::FromMinutes(30 * 60));
    OpenHub(kTank, 0);
    PanelSelectTank::self->ShowPartnerPanel();
    RunSeconds(kSettleSeconds);
    const Ref<Partner> duck = PartnerPort::self->Owner().GetAllInChildren<Partner>()[0];
    const Vec2 badge(Camera::Main()->WorldToScreenPoint(duck->Owner().Position() + kUp * 2.0f));
    // The first round follows the clock put back by 30 * 60 minutes, or 30 hours, before the
    // meadow opened; the second follows the same step at the end of the loop, taken while the
    // partners are on show.
    for (const char* when : {"before", "while shown"}) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(duck->showCoinObj->IsActive());
        EXPECT_TRUE(TextOf("Partner_3/PartnerTime").starts_with("0:0:"));

        // 75 seconds are one full minute and 15 over, so the tap must pay exactly one minute's
        // coins.
        WallClock::Set(DateTime::Now() + TimeSpan::FromSeconds(75));
        RunFrames(1);
        EXPECT_TRUE(duck->showCoinObj->IsActive());
        EXPECT_TRUE(TextOf("Partner_3/PartnerTime").starts_with("0:1:"));
        SetItemCount(kCoins, 0);
        Input::InjectPress(badge);
        RunFrames(1);
        Input::InjectRelease();
        RunSeconds(1);
        EXPECT_EQ(ItemCount(kCoins), MyDataSup::GetPartnerCoinInTime(2004));

        WallClock::Set(DateTime::Now() - TimeSpan::FromMinutes(30 * 60));
        RunFrames(1);
    }
}

}  // namespace
