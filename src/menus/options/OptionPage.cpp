/*
 * Swaps a page of text in for the options and back: opening hides the options before the page
 * shows, closing hides the page before they return, and each subclass supplies the text and the
 * field that takes it.
 */
#include "menus/options/OptionPage.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "framework/ui/ClickRouter.h"
#include "services/pay/Payment.h"

REGISTER(OptionPage, StackedPanel, FIELDS(optionTF), CALLS(openPanel));
REGISTER(PanelGameHelp, OptionPage, FIELDS(helpTF));
REGISTER(PanelGameAbout, OptionPage, FIELDS(aboutText));

void OptionPage::openPanel() {
    optionTF->Hide();
    Owner().Show();
}

void OptionPage::OnOpened() {
    TextField()->SetText(PageText());
}

void OptionPage::exitPanel() {
    PlayClickSound();
    Owner().Hide();
    optionTF->Show();
}

std::string PanelGameHelp::PageText() const {
    return Payment::GetInstance().GetHelp();
}

std::string PanelGameAbout::PageText() const {
    return Payment::GetInstance().GetAbout();
}
