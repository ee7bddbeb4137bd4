/*
 * Drives the title screen by calling its methods, and reads back panels, toasts, store keys and
 * calls to the host. OpenMenu starts the game and returns one frame after the menu opens, while
 * its intro still runs, so tests that need the menu to take clicks or the day's sign-in to appear
 * run two more seconds. Toasts and calls are collected until taken, so several tests empty them
 * first and then check what follows. RestartEngine separates cases, and a menu reference from
 * before it must not be used afterwards.
 */
#include "engine/audio/AudioSource.h"
#include "engine/platform/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/sound/SoundEffectMgr.h"
#include "menus/main/PanelMainMenu.h"
#include "menus/options/PanelBanHao.h"
#include "services/sdk/LBaseData.h"
#include "shop/gifts/PanelGiftRole1CJ.h"
#include "shop/rewards/PanelSevenLogin.h"
#include "state/GameDataSave.h"
#include "state/items/ItemID.h"
#include "state/storage/LPlayerUtils.h"
#include "tests/services/sdk/SdkTest.h"

namespace {

class MainMenuTest : public SdkTest {
protected:
    PanelMainMenu& OpenMenu(const std::string& settings = "{}") {
        Start(settings);
        PanelMainMenu::OpenPanel(true);
        RunFrames(1);
        return *PanelMainMenu::self;
    }

    // Needs an open menu, whose prefix marks the id as this game's own; an id with another prefix
    // restores nothing.
    static std::string Product(const std::string& suffix) { return PanelMainMenu::self->productPrefix + "." + suffix; }

    static int OwnedCount(RoleType type) {
        int owned = 0;
        for (int roleI = 0; roleI < Data::RoleCount(type); ++roleI) {
            owned += GameDataSave::BeHas(type, roleI) ? 1 : 0;
        }
        return owned;
    }
};

TEST_F(MainMenuTest, ARestoreGivesBackWhatTheProductSold) {
    struct Case {
        const char* suffix;
        int tanks;  // owned afterwards, the starter roles and those of the rows before included
        int planes;
        const char* tip;
    };
    // The rows build on each other within one game, so their order matters: tolk2 brings the tanks
    // from 1 to 2, tolk5 the planes from 1 to 2, gift2 the planes to one below MaxFollowC, and
    // gift1 the tanks to MaxPlayer.
    const Case cases[] = {
        {"tolk2", 2, 1, "已恢复龙神机甲"},
        {"tolk5", 2, 2, "已恢复空中霸王"},
        {"gift2", 2, Data::MaxFollowC - 1, "已恢复无敌阿墨合体"},
        {"gift1", Data::MaxPlayer, Data::MaxFollowC - 1, "已恢复超级阿朵合体"},
    };
    PanelMainMenu& menu = OpenMenu();
    TakeToasts();
    for (const Case& restore : cases) {
        SCOPED_TRACE(restore.suffix);
        menu.payResult(true, 0, Product(restore.suffix));
        menu.payResult(true, 0, Product(restore.suffix));  // a repeated answer gives no second copy
        EXPECT_EQ(OwnedCount(RoleType::T_Tank), restore.tanks);
        EXPECT_EQ(OwnedCount(RoleType::T_Plane), restore.planes);
        EXPECT_THAT(TakeToasts(), testing::ElementsAre(restore.tip, restore.tip));
    }
    EXPECT_EQ(Store::GetInt("IsRecovery"), 1);
    menu.BtnRecover();
    EXPECT_THAT(TakeToasts(), testing::ElementsAre("已恢复购买物品"));
}

TEST_F(MainMenuTest, TheFirstPackIsMarkedBoughtAtOnce) {
    PanelMainMenu& menu = OpenMenu();
    menu.payResult(true, 7, Product("gift1"));
    // No frame runs in between, so the item, the stored value and the panel's static flag all have
    // to be set inside payResult.
    EXPECT_TRUE(GameDataSave::BeHas(ItemID::Gift_CJ));
    EXPECT_EQ(LPlayerUtils::GetInt("beBuyGiftCJ"), 1);
    EXPECT_TRUE(PanelGiftRole1CJ::beBuyGiftCJ);
}

TEST_F(MainMenuTest, AFailedOrForeignRestoreGivesNothing) {
    PanelMainMenu& menu = OpenMenu();
    TakeToasts();
    menu.payResult(false, 0, Product("gift1"));
    menu.payResult(true, 0, "");
    // Looked up before BtnRecover, because the key is 1 by the end of the test although nothing
    // has been given.
    EXPECT_FALSE(Store::HasKey("IsRecovery"));
    menu.BtnRecover();
    menu.payResult(true, 0, "another.game.gift1");
    EXPECT_EQ(Store::GetInt("IsRecovery"), 1);
    EXPECT_EQ(OwnedCount(RoleType::T_Tank), 1);
    EXPECT_TRUE(TakeToasts().empty());
}

TEST_F(MainMenuTest, TheDaysPanelComesOnceAfterTheIntroAndLeavingOnlyMovesTheScreen) {
    PanelMainMenu& menu = OpenMenu();
    // The menu takes no clicks during its intro, and startAniTF is inactive one frame in; two
    // seconds outlast the intro.
    EXPECT_FALSE(menu.canClick);
    EXPECT_FALSE(menu.startAniTF->IsActive());
    RunSeconds(2);
    EXPECT_TRUE(menu.canClick);
    EXPECT_TRUE(menu.startAniTF->IsActive());
    ASSERT_TRUE(PanelSevenLogin::bePanelActive());
    PanelSevenLogin::self->exitPanel();
    RunSeconds(0.6f);
    EXPECT_FALSE(PanelBanHao::bePanelActive()) << "a desktop has no operator's card to ask for the notice";
    RunSeconds(1.5f);
    EXPECT_FALSE(menu.startAniTF->IsActive());
    // Counted with the sign-in closed, so that leaving the title screen has to lower it by exactly
    // one and coming back has to restore it.
    const int backActions = UiMgr::self->PanelAction.Count();
    TakeCalls();

    // Leaving takes the menu out of view but keeps its object active, and the same reference is
    // used again once OpenPanel has brought it back.
    menu.exitPanel();
    EXPECT_TRUE(menu.Owner().IsActive());
    EXPECT_FALSE(menu.IsInView());
    EXPECT_EQ(UiMgr::self->PanelAction.Count(), backActions - 1);
    PanelMainMenu::OpenPanel(false);
    RunSeconds(2);
    EXPECT_TRUE(menu.IsInView());
    EXPECT_EQ(UiMgr::self->PanelAction.Count(), backActions);
    EXPECT_FALSE(PanelSevenLogin::bePanelActive());
    EXPECT_FALSE(PanelBanHao::bePanelActive());
    const std::string calls = Join(TakeCalls(), " ");
    EXPECT_TRUE(Contains(calls, "ShowWithCallbackName(1,"));  // the title screen's interstitial
    EXPECT_FALSE(Contains(calls, "getAdPage"));
}

TEST_F(MainMenuTest, TheTankAndThePlaneBobAsTheTitleOpensAndSettleWhereTheyBeganWhileTheLogoWavesOn) {
    PanelMainMenu& menu = OpenMenu();
    const Ref<Object> tank = menu.Owner().Find("Cast/Tank");
    const Ref<Object> plane = menu.Owner().Find("Cast/Plane");
    const Ref<Object> letter = menu.Owner().Find("Logo")->Children().front()->Find("Letter1");
    const auto pose = [&] {
        return std::array{tank->LocalPosition().y, plane->LocalPosition().y, plane->LocalEulerAngles().z,
                          letter->LocalPosition().y};
    };
    const auto start = pose();
    std::array<float, 4> farthest{};
    // Samples one second in 20 steps of 0.05 and keeps the largest distance, since a swing may be
    // passing its start at the moment of a single look.
    for (int step = 0; step < 20; step++) {
        RunSeconds(0.05f);
        for (size_t part = 0; part < farthest.size(); part++) {
            farthest[part] = std::max(farthest[part], std::abs(pose()[part] - start[part]));
        }
    }
    EXPECT_GT(farthest[0], 1) << "the tank hops";
    EXPECT_GT(farthest[1], 1) << "the plane rises and falls";
    EXPECT_GT(farthest[2], 0.5) << "and rolls";

    RunSeconds(4);
    // Two looks 1.3 seconds apart: the tank's and the plane's values must agree, while the letter,
    // last in the array, must have moved.
    const auto settled = pose();
    RunSeconds(1.3f);
    for (size_t part = 0; part < 3; part++) {
        EXPECT_FLOAT_EQ(pose()[part], settled[part]) << part;
        EXPECT_NEAR(pose()[part], start[part], 1) << part;  // the first frame had moved them a little
    }
    EXPECT_GT(std::abs(pose()[3] - settled[3]), 0.5) << "the logo's letters wave on";
}

TEST_F(MainMenuTest, TheLightBehindTheSignInsLastPrizeTurnsAsItOpensAndComesToRest) {
    OpenMenu();
    RunSeconds(2);
    ASSERT_TRUE(PanelSevenLogin::bePanelActive());
    const Ref<Object> light = PanelSevenLogin::self->renderLight;
    const auto turn = [&] { return light->EulerAngles().z; };
    const float opening = turn();
    // Half a second has to turn the light by more than 2 degrees, either way; three seconds later
    // it must hold still for a whole second.
    RunSeconds(0.5f);
    EXPECT_GT(std::abs(DeltaAngle(opening, turn())), 2);
    RunSeconds(3);
    const float resting = turn();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(turn(), resting);
}

TEST_F(MainMenuTest, TheAgreementsLinksAnswerATapWithTheButtonSound) {
    OpenMenu();
    const Ref<AudioSource> effects = SoundEffectMgr::self->effectAS;
    for (const auto link : {&PanelMainMenu::OnClickUserAgreement, &PanelMainMenu::OnClickUserPrivacy}) {
        // Waits at most ten seconds for silence. Otherwise a sound still playing, such as the
        // first link's on the second round, would pass for the answer to this tap.
        for (int second = 0; second < 10 && effects->IsPlaying(); second++) {
            RunSeconds(1);  // the logo's own sound first
        }
        ASSERT_FALSE(effects->IsPlaying());
        link();
        RunFrames(1);
        EXPECT_TRUE(effects->IsPlaying());
    }
}

TEST_F(MainMenuTest, AnUntickedAgreementHoldsTheStartUntilTheGameStartsAgain) {
    PanelMainMenu& menu = OpenMenu();
    RunSeconds(2);
    menu.privacyToggled->SetIsOn(false);
    TakeToasts();
    menu.BtnStart();
    EXPECT_THAT(TakeToasts(), testing::ElementsAre("请阅读并勾选同意下方的游戏用户协议和隐私保护指引，即可进入游戏"));
    EXPECT_TRUE(menu.IsInView());

    // The untick lasts as long as the running game: after a restart the box is ticked again and
    // counts as agreed.
    RestartEngine();
    EXPECT_TRUE(OpenMenu().privacyToggled->IsOn());
    EXPECT_TRUE(PanelMainMenu::IsPrivacySure());
}

TEST_F(MainMenuTest, TheMailBadgeShowsTheUnreadCountEachTimeTheScreenOpens) {
    for (const int unread : {3, 0, -1}) {
        SCOPED_TRACE(unread);
        // Doubled braces are fmt's escape for single ones, and the lone pair takes the number, so
        // the first round has the host return 3 for getNeverReadMailNum.
        PanelMainMenu& menu =
            OpenMenu(fmt::format(R"({{"host": {{"returns": {{"getNeverReadMailNum": {}}}}}}})", unread));
        // The first round checks the menu as OpenMenu left it, the second after leaving and coming
        // back with false.
        for (const bool isFromQv : {false, true}) {
            EXPECT_EQ(menu.emailNumTF->IsActive(), unread > 0);
            EXPECT_TRUE(unread <= 0 || menu.emailnum->text == std::to_string(unread));
            menu.exitPanel();
            PanelMainMenu::OpenPanel(isFromQv);
        }
        RestartEngine();
    }
}

TEST_F(MainMenuTest, OnlyTwoStoresHaveALoginWithTheirOwnPicture) {
    struct Case {
        LGameChannel channel;
        bool loggedIn;
        bool shown;
    };
    const Case cases[] = {
        {LGameChannel::奇虎360, false, true},
        {LGameChannel::安智包, false, true},
        {LGameChannel::安智包, true, false},
        {LGameChannel::默认, false, false},
    };
    for (const Case& build : cases) {
        SCOPED_TRACE(static_cast<int>(build.channel));
        Start();
        // Channel and login are set between Start and OpenPanel, so that the menu opens with them
        // in place; OpenMenu would leave no room for that.
        LBaseData::gameChannel = build.channel;
        Data::self->beLogin360 = build.loggedIn;
        PanelMainMenu::OpenPanel(true);
        RunFrames(1);
        const PanelMainMenu& menu = *PanelMainMenu::self;
        EXPECT_EQ(menu.btn360TF->IsActive(), build.shown);
        // The picture is checked on hidden buttons too: in the rows other than 奇虎360 it is
        // spriteAnZhi, shown or not.
        const Sprite& wanted = build.channel == LGameChannel::奇虎360 ? menu.sprite360 : menu.spriteAnZhi;
        EXPECT_EQ(menu.btn360TF->Find("Icon")->Get<Image>()->sprite, wanted);
        EXPECT_FALSE(menu.btnLottery->IsActive());
        EXPECT_FALSE(menu.btnRecover->IsActive());
        RestartEngine();
    }
}

}  // namespace
