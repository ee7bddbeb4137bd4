/*
 * Drives the options panel, its help page, the notice panel and the turning books in a started
 * game, calling button handlers directly and reading the state they leave. Panels are reached
 * through their static self, which is empty again a frame after closing. Back presses are played
 * by calling the last entry of UiMgr's PanelAction, so an open panel must have added its own entry
 * and must take it off again. Tests that loop over settings restart the engine after each pass, so
 * that the next Start begins with its own.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundEffectMgr.h"
#include "menus/options/OptionPage.h"
#include "menus/options/PanelBanHao.h"
#include "menus/options/PanelGameOption.h"
#include "menus/options/RotateBookControl.h"
#include "services/sdk/TarvelManager.h"
#include "tests/services/sdk/SdkTest.h"

namespace {

using OptionsTest = SdkTest;

TEST_F(OptionsTest, EachOpeningMakesAFreshPanelThatShowsTheSoundAsItIs) {
    Start();
    PanelGameOption::OpenPanel();
    // Kept across the close: a Ref turns false once its panel is gone, so the first panel is seen
    // to be destroyed and not merely hidden.
    const Ref<PanelGameOption> first = PanelGameOption::self;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->musicOn->IsActive());
    EXPECT_FALSE(first->musicOff->IsActive());
    // Counted with the panel open, so its own back action is included and closing must leave one
    // fewer.
    const int backActions = UiMgr::self->PanelAction.Count();

    PanelGameOption::self->BtnMusic();
    EXPECT_EQ(SoundEffectMgr::self->bgAS->volume, 0);
    UiMgr::self->PanelAction.Last()();
    RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(PanelGameOption::self);
    EXPECT_EQ(UiMgr::self->PanelAction.Count(), backActions - 1);

    PanelGameOption::OpenPanel();
    ASSERT_TRUE(PanelGameOption::self);
    EXPECT_FALSE(PanelGameOption::self->musicOn->IsActive());
    EXPECT_TRUE(PanelGameOption::self->musicOff->IsActive());
}

TEST_F(OptionsTest, SwitchingTheSoundOnStartsTheMenuMusicAgain) {
    Start();
    PanelGameOption::OpenPanel();
    PanelGameOption::self->BtnMusic();
    // Stopped by hand, so the second press has to start playback itself; restoring the volume
    // alone would not pass.
    SoundEffectMgr::self->bgAS->Stop();
    PanelGameOption::self->BtnMusic();
    EXPECT_TRUE(SoundEffectMgr::self->beAllSoundPlay);
    EXPECT_FALSE(SoundEffectMgr::IsMute());
    EXPECT_EQ(SoundEffectMgr::self->bgAS->volume, 1);
    EXPECT_TRUE(SoundEffectMgr::self->bgAS->IsPlaying());
}

TEST_F(OptionsTest, TheMoreGamesButtonIsThereOnlyWhereTheChannelHasAPage) {
    for (const bool hasPage : {false, true}) {
        SCOPED_TRACE(hasPage);
        // The doubled braces are fmt's escapes, and a bool prints as valid JSON: true gives
        // {"host": {"returns": {"haveMoreGame": true}}}.
        Start(fmt::format(R"({{"host": {{"returns": {{"haveMoreGame": {}}}}}}})", hasPage));
        PanelGameOption::OpenPanel();
        EXPECT_EQ(PanelGameOption::self->btnMore->IsActive(), hasPage);
        TakeCalls();
        // Called even where the button is hidden: the handler itself has to hold back the call to
        // the channel.
        PanelGameOption::self->BtnMore();
        EXPECT_EQ(Contains(Join(TakeCalls(), " "), "startMoreGame"), hasPage);
        PanelGameOption::self->exitPanel();
        RestartEngine();
    }
}

TEST_F(OptionsTest, AHelpPageClosesAloneAndBringsTheOptionsBack) {
    Start();
    PanelGameOption::OpenPanel();
    const Ref<PanelGameOption> options = PanelGameOption::self;
    options->BtnHelp();
    EXPECT_TRUE(options->panelHelp->Owner().IsShown());
    EXPECT_FALSE(options->panelHelp->optionTF->IsActive());
    EXPECT_TRUE(Contains(options->panelHelp->helpTF->text, "按 Esc 键"));  // the desktop's keys

    // The help page's action lies on top of the options' own, so one back press must close the
    // help page and leave the panel under it open.
    UiMgr::self->PanelAction.Last()();
    EXPECT_FALSE(options->panelHelp->Owner().IsShown());
    EXPECT_TRUE(options->panelHelp->optionTF->IsShown());
    EXPECT_TRUE(PanelGameOption::bePanelActive());
}

TEST_F(OptionsTest, TheNoticeShowsOnlyWhereTheChannelAsksAndGoesWithItsButton) {
    // A desktop has no card unless the settings give it one.
    for (const char* card : {"", "CM", "CU"}) {
        SCOPED_TRACE(card);
        Start(*card ? fmt::format(R"({{"host": {{"simCard": "{}"}}}})", card) : "{}");
        const bool asks = TarvelManager::GetInstance().GetIsShowBanHao();
        EXPECT_EQ(asks, std::string(card) == "CU");
        // Taken before opening, so one check at the end serves both cases: a refused panel adds no
        // action, and a closed one has removed its own.
        const int backActions = UiMgr::self->PanelAction.Count();
        PanelBanHao::OpenPanel();
        EXPECT_EQ(PanelBanHao::bePanelActive(), asks);
        if (asks) {
            PanelBanHao::self->OnButtonClick(PanelBanHao::self->Owner());  // not the close button
            EXPECT_TRUE(PanelBanHao::bePanelActive());
            PanelBanHao::self->OnButtonClick(*PanelBanHao::self->btnBack);
            RunFrames(1);
            EXPECT_FALSE(PanelBanHao::self);
        }
        EXPECT_EQ(UiMgr::self->PanelAction.Count(), backActions);
        RestartEngine();
    }
}

TEST_F(OptionsTest, TheBookTurnsWhenAskedAndStandsStraightAtOnce) {
    Start();
    const Ref<Object> shelf = Spawn(R"({
        "RotateBookControl": { "rotateBooks": ["Book"], "rotateAngle": [0, 0, 30], "rotateTime": 0.5 },
        "children": [{ "name": "Book" }]
    })");
    RotateBookControl& control = *shelf->Get<RotateBookControl>();
    const Ref<Object> book = shelf->Find("Book");
    control.startRotate = true;
    RunFrames(2);
    EXPECT_FALSE(control.startRotate);
    EXPECT_GT(book->LocalEulerAngles().z, 0);
    EXPECT_LT(book->LocalEulerAngles().z, 30);
    // Longer than the rotateTime of 0.5, so the turn has ended and must rest at 30 instead of
    // running past it.
    RunSeconds(0.6f);
    EXPECT_NEAR(book->LocalEulerAngles().z, 30, 0.01);

    control.startRestore = true;
    RunFrames(1);
    EXPECT_FALSE(control.startRestore);
    EXPECT_TRUE(Near(book->EulerAngles(), Vec3()));
}

}  // namespace
