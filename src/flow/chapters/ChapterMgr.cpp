#include "flow/chapters/ChapterMgr.h"

#include "engine/reflect/Register.h"

REGISTER(ChapterMgr, Component, FIELDS(chaptersCtrl), STATE(self, GameStart));

void ChapterMgr::SetInitData() {
    NotYetWritten("ChapterMgr::SetInitData");
}

void ChapterMgr::SetEnemyComboNum() {
    NotYetWritten("ChapterMgr::SetEnemyComboNum");
}

void ChapterMgr::ShowDialogue(RoleType, Vec3) {
    NotYetWritten("ChapterMgr::ShowDialogue");
}

void ChapterMgr::ShowFlyShootModel() {
    NotYetWritten("ChapterMgr::ShowFlyShootModel");
}

bool ChapterMgr::GetChapterIsNight(int) const {
    return NotYetWritten("ChapterMgr::GetChapterIsNight");
}
