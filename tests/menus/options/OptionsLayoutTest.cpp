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
        PressBackKey();
        EXPECT_FALSE(PanelGameOption::self);
    }
}

}  // namespace
