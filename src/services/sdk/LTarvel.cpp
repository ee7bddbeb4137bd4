#include "services/sdk/LTarvel.h"

#include "engine/reflect/Register.h"
#include "state/items/LItemManager.h"

REGISTER(LTarvel, Component, STATE(self));

void LTarvel::OnLoaded(const Json&) {}
void LTarvel::OnDestroy() {}
void LTarvel::initSDK() {}

void LTarvel::OnCreate() {
    Owner().KeepAcrossScenes();
    self = this;
    LItemManager::Instance().LoadConfig();
}
