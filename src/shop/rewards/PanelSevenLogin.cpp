#include "shop/rewards/PanelSevenLogin.h"

#include "engine/reflect/Register.h"

REGISTER(PanelSevenLogin, Component, STATE(self));

void PanelSevenLogin::getSevelLoginData() {
    NotYetWritten("PanelSevenLogin::getSevelLoginData");
}

void PanelSevenLogin::saveSevenLoginData() {
    NotYetWritten("PanelSevenLogin::saveSevenLoginData");
}
