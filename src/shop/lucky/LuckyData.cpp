#include "shop/lucky/LuckyData.h"

#include "engine/reflect/Register.h"

RECORD(CostLuckyDatas, FIELDS(payType, findNums, costNums));
REGISTER(LuckyData, Component, FIELDS(costLuckyDatas, nomalRewardDatas, specialRewardDatas, fixRewardDatas),
         STATE(self));

void LuckyData::OnCreate() {
    self = this;
    Owner().KeepAcrossScenes();
}
