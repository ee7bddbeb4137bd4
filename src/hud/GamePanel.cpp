#include "hud/GamePanel.h"

#include "engine/reflect/Register.h"
#include "framework/time/TimeScale.h"

REGISTER(GamePanel, Component, STATE(self));

void GamePanel::OpenPanel() {
    NotYetWritten("GamePanel::OpenPanel");
}

void GamePanel::ClosePanel() {
    NotYetWritten("GamePanel::ClosePanel");
}

bool GamePanel::bePanelActive() {
    return NotYetWritten("GamePanel::bePanelActive");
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

void GamePanel::AttackBtnUp() {
    NotYetWritten("GamePanel::AttackBtnUp");
}

void GamePanel::SetFreeTeachClose() {
    NotYetWritten("GamePanel::SetFreeTeachClose");
}
