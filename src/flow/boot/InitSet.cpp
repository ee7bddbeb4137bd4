#include "flow/boot/InitSet.h"

#include "engine/core/Time.h"
#include "engine/platform/Store.h"
#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"

ENUM(BuildChannnel, Nomal, QH_360, BaiDu, UUC, MiGu);
REGISTER(InitSet, Component,
         FIELDS(beClearAllData, beCancleTeach, beCancleDialog, passAllChapter, popUpPayment, beUnTryRole,
                BeDisappearLottery, buildChannel, SetChapterI, beCheckCD, cdKey, LimitLuckNum, isAllowNormal,
                isAllowError, isAllowWarning, isDemo),
         STATE(self));

namespace {

constexpr int kFrameRate = 45;

}  // namespace

void InitSet::OnCreate() {
    Owner().KeepAcrossScenes();
    self = this;
    Time::SetTargetFrameRate(kFrameRate);
    InitDebugParm();
}

void InitSet::Start() {
    if (beClearAllData) {
        Store::DeleteAll();
    }
}

void InitSet::InitDebugParm() const {
    WDebug::AllowLog = isAllowNormal;
    WDebug::AllowLogError = isAllowError;
    WDebug::AllowLogWarning = isAllowWarning;
}
