/*
 * Gives the shared PaymentSDK its surroundings in the copy: editor answers from the USDKLinker,
 * switches from the server parameters in USDKUtils, and UJavaInterface as the receiver.
 */
#include "services/utility/UPaymentSDK.h"

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "services/utility/UJavaInterface.h"
#include "services/utility/USDKLinker.h"
#include "services/utility/USDKUtils.h"

REGISTER(UPaymentSDK, PaymentSDK);

void UPaymentSDK::initPaymentSDK() {
    PaymentSDK::initPaymentSDK();
    Log::Info("pay finished");
}

PaymentTestSwitches UPaymentSDK::TestSwitches() const {
    const Ref<USDKLinker> linker = USDKLinker::Instance();
    // Without a linker the switches keep their default values.
    return linker ? PaymentTestSwitches::Of(*linker) : PaymentTestSwitches();
}

bool UPaymentSDK::ServerSwitch(const std::string& key, bool defaultVal) const {
    return USDKUtils::UServerData::GetServerParamB(key, defaultVal);
}

Ref<LJavaInterface> UPaymentSDK::Receiver() const {
    return UJavaInterface::self;
}
