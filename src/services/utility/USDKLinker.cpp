/*
 * Builds the objects that the SDK copy runs on, then starts them. CreateLayout does its work once
 * per linker, called from OnCreate or from Instance, whichever comes first. Start relies on that
 * layout: it starts the payment SDK, then UTarvel, then loads the pay tables.
 */
#include "services/utility/USDKLinker.h"

#include "engine/reflect/Register.h"
#include "engine/scene/World.h"
#include "services/utility/UJavaInterface.h"
#include "services/utility/UPayment.h"
#include "services/utility/UPaymentConfigManager.h"
#include "services/utility/UPaymentSDK.h"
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
    if (const Ref<UPayment> payment = UPayment::Instance(); payment && payment->paySDK) {
        // The cast is unchecked, so `paySDK` must hold a UPaymentSDK.
        static_cast<UPaymentSDK&>(*payment->paySDK).initPaymentSDK();
    }
    if (const Ref<UTarvel> tarvel = UTarvel::Instance()) {
        tarvel->initSDK();
    }
    // Comes after the layout because the choice of document asks UTarvel for the channel id.
    UPaymentConfigManager::Initialize();
}

void USDKLinker::OnDestroy() {
    // A later linker may have taken over `self`; destroying the older one must not clear it.
    if (self == this) {
        self = nullptr;
    }
}

void USDKLinker::CreateLayout() {
    if (hasInited) {
        return;
    }
    // Set before anything is created, so a call that arrives meanwhile returns at once.
    hasInited = true;
    if (!World::First<UTarvel>()) {
        UTarvel::SetInstance(Object::Create(UTarvel::kObjectName, &Owner())->Add<UTarvel>());
    }
    // The Java side answers purchases on this object, which the SDK layer may have made already.
    Ref<Object> receiver = World::Find(kPaymentObjectName);
    if (!receiver) {
        receiver = Object::Create(kPaymentObjectName, &Owner());
    }
    receiver->GetOrAdd<UJavaInterface>();
    const Ref<UPayment> payment = receiver->GetOrAdd<UPayment>();
    UPayment::SetInstance(payment);
    const Ref<UPaymentSDK> paySDK = receiver->GetOrAdd<UPaymentSDK>();
    // A payment SDK that the runner already has is kept.
    if (!payment->paySDK) {
        payment->paySDK = paySDK;
    }
}
