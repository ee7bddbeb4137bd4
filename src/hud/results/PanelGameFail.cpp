/*
 * Opens the result of a lost chapter in one go: it returns trial roles, stops the game flag, fills
 * in the goals and logs the loss. The buttons then lead to a retry or to the VIP offer.
 */
#include "hud/results/PanelGameFail.h"

#include "engine/reflect/Register.h"
#include "flow/chapters/ChapterMgr.h"
#include "framework/sound/SoundEffectMgr.h"
#include "hud/GamePanel.h"
#include "hud/results/SettleTarget.h"
#include "services/log/Logment.h"
#include "state/Data.h"

REGISTER(PanelGameFail, ResultScreen, STATE(self), CALL_AS("OpenPanel", [] { PanelGameFail::OpenPanel(false); }));

void PanelGameFail::openPanel(bool isFromCJQv) {
    GamePanel::TakeBackTrialRoles();
    GamePanel::self->SetJoySticMove();
    Owner().Show();
    // There is no staged reveal to wait for, so clicks count at once.
    canClick = true;
    ChapterMgr::self->GameStart = false;
    showDetials();
    Data::self->UpdateGamePlayRoleHp();
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_Settle_Fail);
    Logment::GetInstance().SetDeathLog(false, 0);
    if (!isFromCJQv) {
        ShowPushGift();
    }
    RetireLessons();
}

void PanelGameFail::showDetials() {
    PushRole(Data::self->selectChapterI + 1);
    settleTarget->showSettleTarget(false, false);
}

void PanelGameFail::exitPanel() {
    Owner().Hide();
    // The static pointer is cleared only when DestroyClose answers true; otherwise the panel stays
    // reachable through self.
    if (DestroyClose()) {
        self = nullptr;
    }
}

void PanelGameFail::BtnNext() {
    if (canClick) {
        Logment::GetInstance().SendPageLog(false, "再来一次按钮", "再来一次");
        Leave();
    }
}

void PanelGameFail::BtnVip() {
    // Its router has played the click sound.
    Logment::GetInstance().SendPageLog(false, "VIP按钮", "VIP");
    OpenVip();
}
