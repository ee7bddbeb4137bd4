#include "flow/fly/FlyShootModel.h"

#include "engine/reflect/Register.h"

ENUM(FlyModelState, Fly_Null, Fly_Start, Fly_Idle, Fly_Run, Fly_End);
REGISTER(FlyShootModel, Component, FIELDS(targetPos, accelerateEffect), STATE(self));

void FlyShootModel::SetFlyModel(FlyModelState) {
    NotYetWritten("FlyShootModel::SetFlyModel");
}

void FlyShootModel::SetAccelerateMode(bool, float) {
    NotYetWritten("FlyShootModel::SetAccelerateMode");
}

void FlyShootModel::AddToCoinSpawn(Ref<CoinSpawn>) {
    NotYetWritten("FlyShootModel::AddToCoinSpawn");
}

void FlyShootModel::RemoveFromCoinSpawn(Ref<CoinSpawn>) {
    NotYetWritten("FlyShootModel::RemoveFromCoinSpawn");
}
