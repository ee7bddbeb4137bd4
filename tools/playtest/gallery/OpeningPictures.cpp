#include "flow/boot/UserAgreementPanel.h"
#include "menus/main/PanelMainMenu.h"
#include "playtest/gallery/LivePanel.h"

namespace {

const LivePanel kMainMenu("PanelMainMenu", [](Playtest&) { PanelMainMenu::OpenPanel(true); });
const LivePanel kAgreement("UserAgreementPanel", [](Playtest&) { UserAgreementPanel::OpenPanel(); });

}  // namespace
