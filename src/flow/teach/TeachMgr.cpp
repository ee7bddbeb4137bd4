#include "flow/teach/TeachMgr.h"

#include "engine/reflect/Register.h"

REGISTER(TeachMgr, Component, STATE(self));

bool TeachMgr::CheckTeachOver(TeachEnum) {
    return NotYetWritten("TeachMgr::CheckTeachOver");
}

void TeachMgr::GetTeachItemTimes() {
    NotYetWritten("TeachMgr::GetTeachItemTimes");
}

void TeachMgr::SaveTeachItemTimes() {
    NotYetWritten("TeachMgr::SaveTeachItemTimes");
}
