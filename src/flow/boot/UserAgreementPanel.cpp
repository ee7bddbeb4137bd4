/*
 * Asks for the agreement and stores the answer. Accepting writes the keys and hides the panel,
 * while declining leaves the game with nothing stored. Opened over a level, the panel also holds a
 * pause, which OnSure gives back.
 */
#include "flow/boot/UserAgreementPanel.h"

#include "engine/platform/Store.h"
#include "engine/reflect/Register.h"
#include "framework/time/TimeScale.h"
#include "framework/ui/ClickRouter.h"
#include "services/channels/UserJumpAPI.h"
#include "services/pay/Payment.h"

REGISTER(UserAgreementPanel, Component, STATE(self), CALLS(OnSure, OnCancel, OnClickUserAgreement, OnClickUserPrivacy));

namespace {

constexpr const char* kAcceptedKey = "HasReadAgreement";

}  // namespace

bool UserAgreementPanel::IsAccepted() {
    return Store::GetInt(kAcceptedKey) == 1;
}

void UserAgreementPanel::OpenOverLevel() {
    // An accepted agreement returns before a panel is looked for or made.
    if (IsAccepted() || !FindOrCreate()) {
        return;
    }
    self->openPanel();
    // The flag pairs the pauses: opening twice pauses once, and OnSure releases once.
    if (!std::exchange(self->holdsPause, true)) {
        TimeScale::SetPause(true);
    }
}

void UserAgreementPanel::OnSure() {
    PlayClickSound(ClickSound::Start);
    Store::SetInt(kAcceptedKey, 1);
    // Also sets the main menu's tick box, so that it agrees with the choice made here.
    Store::SetInt(kToggledKey, 1);
    hidePanel();
    // False when the panel was opened without OpenOverLevel, so a pause held by something else is
    // left alone.
    if (std::exchange(holdsPause, false)) {
        TimeScale::SetPause(false);
    }
}

void UserAgreementPanel::OnCancel() {
    PlayClickSound();
    Payment::GetInstance().ExitGame();
}

void UserAgreementPanel::OnClickUserAgreement() {
    PlayClickSound();
    UserJumpAPI::jumpUserServerPage();
}

void UserAgreementPanel::OnClickUserPrivacy() {
    PlayClickSound();
    UserJumpAPI::jumpUserprivacyPage();
}
