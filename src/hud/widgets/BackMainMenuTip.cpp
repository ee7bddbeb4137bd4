/*
 * A confirmation card that covers the pause dialog while it is enabled. Confirming closes both and
 * leads to the settlement in endless mode or back to the chapters otherwise; declining only hides
 * the card, which brings the dialog back.
 */
#include "engine/reflect/Register.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/ui/EventTriggerListener.h"
#include "hud/GamePanel.h"
#include "hud/results/PanelEndLessSettle.h"
#include "state/Data.h"

/// Asks, over the pause dialog, whether the level is really to be given up.
class BackMainMenuTip : public Component {
public:
    Ref<Object> btnBack;
    Ref<Object> btnOK;

private:
    void OnCreate() override {
        for (const Ref<Object>& button : {btnBack, btnOK}) {
            EventTriggerListener::Get(button)->onClick = Guarded([this](Object& clicked) { OnButtonClick(clicked); });
        }
    }

    // The pause dialog's title and buttons would show round this smaller card.
    void OnEnable() override { SetPauseDialogCovered(true); }
    void OnDisable() override { SetPauseDialogCovered(false); }

    static void SetPauseDialogCovered(bool isCovered) {
        // The game panel may be absent when the card is switched off, and then there is nothing to
        // uncover.
        if (GamePanel::self) {
            GamePanel::self->SetPauseDialogCovered(isCovered);
        }
    }

    void OnButtonClick(Object& clicked) {
        SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_Btn_Back);
        if (btnOK == Ref<Object>(clicked)) {
            BtnOK();
        } else {
            BtnBack();
        }
    }

    void BtnBack() { Owner().Hide(); }

    void BtnOK() {
        // Hidden first, so `OnDisable` uncovers the pause dialog before that is closed.
        Owner().Hide();
        GamePanel::self->ClosePauseDialog();
        if (Data::self->endlessMode) {
            PanelEndLessSettle::OpenPanel();
        } else {
            GamePanel::self->GoBackCapter();
        }
    }
};

REGISTER(BackMainMenuTip, Component, FIELDS(btnBack, btnOK));
