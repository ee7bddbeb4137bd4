/*
 * Registers the main menu, the user agreement, the options and the notice, the last two opened
 * over a main menu that their openers bring up first, so that neither depends on an earlier
 * picture.
 */
#include "flow/boot/UserAgreementPanel.h"
#include "menus/main/PanelMainMenu.h"
#include "menus/options/PanelBanHao.h"
#include "menus/options/PanelGameOption.h"
#include "playtest/gallery/LivePanel.h"

namespace {

const LivePanel kMainMenu("PanelMainMenu", [](Playtest&) { PanelMainMenu::OpenPanel(true); });
const LivePanel kAgreement("UserAgreementPanel", [](Playtest&) { UserAgreementPanel::OpenPanel(); });
const LivePanel kOptions("PanelGameOption", [](Playtest&) {
    PanelMainMenu::OpenPanel(true);
    PanelGameOption::OpenPanel();
});
const LivePanel kNotice("PanelBanHao", [](Playtest&) {
    PanelMainMenu::OpenPanel(true);
    PanelBanHao::FindOrCreate()->openPanel();  // whatever the channel
});

}  // namespace
