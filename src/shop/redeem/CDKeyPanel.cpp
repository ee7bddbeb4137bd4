#include "shop/redeem/CDKeyPanel.h"

#include "engine/core/Json.h"
#include "engine/platform/Settings.h"
#include "engine/reflect/Register.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Pointers.h"
#include "framework/ui/ClickRouter.h"
#include "menus/main/PanelMainMenu.h"
#include "services/sdk/TarvelManager.h"
#include "state/Data.h"

REGISTER(CDKeyPanel, StackedPanel, FIELDS(cdkeyInput, btnSure), STATE(self), CALLS(getCdKeyBack, closePanel),
         CALL_AS("OpenPanel", [] { CDKeyPanel::OpenPanel(); }));

namespace {

constexpr const char* kSection = "redeem";
constexpr const char* kCodeKey = "simulationCode";
constexpr size_t kCodeLength = 10;

/// Ten lowercase letters, or nothing.
bool IsWellFormed(const std::string& code) {
    return code.empty() ||
           (code.size() == kCodeLength && std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; }));
}

std::string CodeOf(const Json& section) {
    return section.Has(kCodeKey) ? section[kCodeKey].AsString() : "";
}

// The code itself is never written to the log, not even when it is wrong.
const SettingsSection kRedeemSection(kSection, [](const Json& json) {
    for (const auto& [name, value] : json.Members()) {
        if (name != kCodeKey) {
            json.Fail("has no key " + name);
        }
    }
    if (!IsWellFormed(CodeOf(json))) {
        json.Fail("simulationCode must be ten lowercase letters");
    }
});

}  // namespace

std::string CDKeyPanel::SimulationCode() {
    return CodeOf(Settings::Section(kSection));
}

void CDKeyPanel::OpenPanel() {
    if (!FindOrCreate()) {
        return;
    }
    if (PanelMainMenu::self) {
        PanelMainMenu::self->cdKeyPanel = &self->Owner();
    }
    self->Owner().Show();
}

void CDKeyPanel::OnCreate() {
    WhenClicked(btnSure, &CDKeyPanel::getCdKeyBack);
    // A return in the box sends the code, as the button beneath it does.
    cdkeyInput->onSubmit.AddListener(Guarded([this](const std::string&) { getCdKeyBack(); }));
}

void CDKeyPanel::OnOpened() {
    cdkeyInput->SetText("");
    Run(SelectBox());
}

// The box takes what is typed from the start, so that a code can be typed and sent without a tap. Its field can be
// selected once the whole panel is shown.
Routine CDKeyPanel::SelectBox() {
    co_await NextFrame();
    Pointers::Select(&cdkeyInput->Owner());
}

void CDKeyPanel::getCdKeyBack() {
    PlayClickSound();
    const std::string code = cdkeyInput->GetText();
    const std::string simulationCode = SimulationCode();
    if (!simulationCode.empty() && code == simulationCode) {
        Data::self->isSimulateSpecialUser = true;
        Data::self->SetSaveData();
    } else {
        TarvelManager::GetInstance().GetCDKey(code);
    }
    exitPanel();
}

void CDKeyPanel::closePanel() {
    PlayClickSound();
    exitPanel();
}
