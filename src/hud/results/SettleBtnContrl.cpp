#include "hud/results/SettleBtnContrl.h"

#include "engine/reflect/Register.h"

REGISTER(SettleBtnContrl, Component);

void SettleBtnContrl::updateBtn() {
    NotYetWritten("SettleBtnContrl::updateBtn");
}
