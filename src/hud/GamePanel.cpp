#include "hud/GamePanel.h"

#include "engine/platform/Input.h"
#include "engine/reflect/Register.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/time/TimeScale.h"
#include "framework/ui/UiMgr.h"
#include "player/tank/Joystick.h"
#include "player/tank/Player.h"
#include "state/Data.h"

REGISTER(GamePanel, Component, FIELDS(joystick, playerSkillBtn), STATE(self));

Object& GamePanel::FindPanel() {
    if (!self) {
        self = UiMgr::self->GetPanel("GamePanel")->Get<GamePanel>();
    }
    return self->Owner();
}

void GamePanel::OpenPanel() {
    FindPanel().Show();
}

void GamePanel::ClosePanel() {
    FindPanel().Hide();
}

bool GamePanel::bePanelActive() {
    return self && self->Owner().IsShown();
}

void GamePanel::OnEnable() {
    SoundEffectMgr::self->SetPlayBgAC(UiMgr::self->gameBgAudio);
    Data::self->beBtnDisable = true;
    Data::self->beGameRunning = true;
    NotYetWritten("GamePanel::OnEnable");
}

void GamePanel::OnDisable() {
    if (Data::self) {
        Data::self->beGameRunning = false;
    }
}

void GamePanel::Update() {
    // The keys only ever press; it is the idle stick and attack button that let go.
    if (Player::self && !Player::self->isKeyBoardControl) {
        Player::self->SetControlMove(joystick->isClick && !Data::self->beBtnDisable, joystick->IsRight());
    }
    if (Player::self && !Input::KeyHeld(Key::J)) {
        Player::self->SetControlAttack(false);
    }
}

void GamePanel::showGameWin() {
    NotYetWritten("GamePanel::showGameWin");
}

void GamePanel::showBossHp(int, int, int, ChapterBossEnum) {
    NotYetWritten("GamePanel::showBossHp");
}

void GamePanel::SetShowBossCome() {
    NotYetWritten("GamePanel::SetShowBossCome");
}

void GamePanel::showHitAni(HitAniType, const AudioClip&) {
    NotYetWritten("GamePanel::showHitAni");
}

void GamePanel::showGoRightAni(bool) {
    NotYetWritten("GamePanel::showGoRightAni");
}

void GamePanel::setStartTaskAni() {
    NotYetWritten("GamePanel::setStartTaskAni");
}

void GamePanel::showAnimalWavesNear(int, int) {
    NotYetWritten("GamePanel::showAnimalWavesNear");
}

void GamePanel::GetSkillCD() {
    NotYetWritten("GamePanel::GetSkillCD");
}

void GamePanel::ShowTransfromBtn() {
    NotYetWritten("GamePanel::ShowTransfromBtn");
}

void GamePanel::SetJoySticMove() {
    NotYetWritten("GamePanel::SetJoySticMove");
}

void GamePanel::PauseGame() {
    NotYetWritten("GamePanel::PauseGame");
    TimeScale::SetPause(true);
}

void GamePanel::FoucsStopGame() {
    NotYetWritten("GamePanel::FoucsStopGame");
}

void GamePanel::SetFreeTeachClose() {
    NotYetWritten("GamePanel::SetFreeTeachClose");
}

void GamePanel::OnLoaded(const Json&) {}
