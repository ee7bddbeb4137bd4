#include "services/sdk/LTarvel.h"

#include "engine/reflect/Register.h"
#include "state/items/LItemManager.h"

REGISTER(LTarvel, Component, STATE(Instance));

void LTarvel::OnCreate() {
    Owner().KeepAcrossScenes();
    Instance = this;
    LItemManager::Instance().LoadConfig();
}
