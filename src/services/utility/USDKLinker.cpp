#include "services/utility/USDKLinker.h"

#include "engine/reflect/Register.h"
#include "engine/scene/World.h"
#include "services/utility/UPaymentConfigManager.h"
#include "services/utility/UTarvel.h"

REGISTER(USDKLinker, Component,
         FIELDS(appId, isVxGame, mIsCTCardPC, mIsCMUserPC, mIsCUCardPC, mIsSpecialUserPC, mNeedShowSmallGiftPushPC,
                useTestPayConfirmPC, mIsMonthlyStatusPC, testParamKey, testParamValue, testInternetPC, chanelId),
         STATE(self, hasInited));

Ref<USDKLinker> USDKLinker::Instance() {
    if (!self) {
        self = World::First<USDKLinker>();
        if (self) {
            self->CreateLayout();
        }
    }
    return self;
}

void USDKLinker::OnCreate() {
    Owner().KeepAcrossScenes();
    self = this;
    CreateLayout();
}

void USDKLinker::Start() {
    if (const Ref<UTarvel> tarvel = UTarvel::Instance()) {
        tarvel->initSDK();
    }
    UPaymentConfigManager::Initialize();
}

void USDKLinker::OnDestroy() {
    if (self == this) {
        self = nullptr;
    }
}

void USDKLinker::CreateLayout() {
    if (hasInited) {
        return;
    }
    hasInited = true;
    if (!World::First<UTarvel>()) {
        UTarvel::SetInstance(Object::Create(UTarvel::kObjectName, &Owner())->Add<UTarvel>());
    }
}
