#include "flow/endless/EndLessModeMgr.h"

#include "engine/reflect/Register.h"

REGISTER(EndLessModeMgr, Component, STATE(Instance, curEnemyLevel, curPlayerDis));

void EndLessModeMgr::SetPlayerComeIn() {
    NotYetWritten("EndLessModeMgr::SetPlayerComeIn");
}

void EndLessModeMgr::SetMissionOver(Object&) {
    NotYetWritten("EndLessModeMgr::SetMissionOver");
}
