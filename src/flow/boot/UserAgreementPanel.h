#pragma once

#include "framework/ui/Panel.h"

/// Has to be accepted once, before anything else happens.
class UserAgreementPanel : public Panel<UserAgreementPanel, Component> {
public:
    /// The main menu's tick box.
    static constexpr const char* kToggledKey = "HaveToggledAgreement";

    static bool IsAccepted();
    /// Over a level started on its own, which waits under the pause until the agreement is accepted.
    static void OpenOverLevel();

    void OnSure();
    void OnCancel();
    void OnClickUserAgreement();
    void OnClickUserPrivacy();
    void hidePanel() { Owner().Hide(); }

private:
    bool holdsPause = false;
};
