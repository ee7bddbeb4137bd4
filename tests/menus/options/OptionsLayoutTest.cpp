/*
 * Checks at several screen shapes that the buttons of the title screen and its pages can be
 * reached, and that a toast rests clear of the title's name and buttons. Both tests wait out the
 * intro once and then switch the screen mode within the same game, so a round has to leave the
 * title screen uncovered for the next.
 */
#include "framework/ui/OnTheScreen.h"
#include "framework/widgets/PanelShowTips.h"
#include "framework/widgets/ShowWordTips.h"
#include "menus/main/PanelMainMenu.h"
#include "menus/options/OptionPage.h"
#include "menus/options/PanelBanHao.h"
#include "menus/options/PanelGameOption.h"
#include "tests/menus/hubs/HubTest.h"

namespace {

using OptionsLayoutTest = HubTest;

TEST_F(OptionsLayoutTest, NoButtonOfTheTitleScreenOrItsPagesIsCoveredOrCutOffOnAnyScreenShape) {
    Start();
    PanelMainMenu::OpenPanel(true);
    RunSeconds(2);  // the intro
    for (const char* size : {"1024x768", "1280x720", "1680x720"}) {
        Screen::SetMode(ScreenMode::Parse(size));
        RunFrames(1);
        // Checked and closed before the title screen is, whose buttons would otherwise count as
        // covered by it.
        PanelBanHao::FindOrCreate()->openPanel();
        ExpectAllInReach(PanelBanHao::self->Owner());
        Tap("Card/Close");
        ExpectAllInReach(PanelMainMenu::self->Owner());

        Tap("Tools/Options");
        ASSERT_TRUE(PanelGameOption::bePanelActive());
        ExpectAllInReach(PanelGameOption::self->Owner());
        for (const char* page : {"Tiles/HelpButton", "Tiles/AboutButton"}) {
            Tap(page);
            ExpectAllInReach(PanelGameOption::self->Owner());
            PressBackKey();
        }
        // The presses in the loop leave the help and about pages; this one closes the options,
        // which the next size opens anew.
        PressBackKey();
        EXPECT_FALSE(PanelGameOption::self);
    }
}

// A toast over the title screen comes to rest in the sky over the game's name and clear of the buttons; on the screens
// after it, it rests where it always has.
TEST_F(OptionsLayoutTest, AToastOverTheTitleScreenRestsClearOfItsNameAndButtonsOnAnyScreenShape) {
    Start();
    PanelMainMenu::OpenPanel(true);
    RunSeconds(2);  // the intro
    const auto toast = [] {
        const List<Ref<ShowWordTips>> tips = UiMgr::self->panelShowTips->Owner().GetAllInChildren<ShowWordTips>();
        EXPECT_EQ(tips.size(), 1u);
        return tips.empty() ? Ref<Object>() : Ref<Object>(tips.front()->Owner());
    };
    for (const char* size : {"1024x768", "1280x720", "1680x720", "1920x1080"}) {
        SCOPED_TRACE(size);
        Screen::SetMode(ScreenMode::Parse(size));
        RunFrames(1);
        // One second lets the toast come to rest while it is still shown.
        Tap("Gifts/Activity", 1);
        const Ref<Object> tip = toast();
        ASSERT_TRUE(tip);
        const Rect resting = *UiProbe::ScreenRect(*tip);
        // A move of zero means that the toast already lies within the screen and, in the loop
        // below, that it overlaps neither group of buttons.
        EXPECT_EQ(OnTheScreen::MoveInto(resting, 0), Vec2(0));
        for (const char* buttons : {"Gifts", "Corner"}) {
            EXPECT_EQ(OnTheScreen::MoveClearOf(resting, *OnTheScreen::ShownPixels(*Shown(buttons)), 0), Vec2(0))
                << buttons;
        }
        // A letter's box is deeper than its lines, and turned.
        const float pixelsPerUnit = resting.Size().x / tip->Get<RectTransform>()->Width();
        for (const Ref<Text>& word : Shown("Logo")->GetAllInChildren<Text>()) {
            const float linesTop =
                UiProbe::ScreenRect(word->Owner())->Center().y + word->Layout().size.y * pixelsPerUnit / 2;
            EXPECT_GE(resting.min.y, linesTop) << word->text;
        }
        // Lets the toast go before the next size raises its own, since the lambda expects exactly
        // one.
        RunSeconds(kSettleSeconds);
    }

    Tap("Middle/Start");
    UiMgr::Toast("x");
    RunSeconds(1);
    const Ref<Object> tip = toast();
    ASSERT_TRUE(tip);
    EXPECT_THAT(tip->LocalPosition(), IsNear({0, 180, 0}));
}

}  // namespace
