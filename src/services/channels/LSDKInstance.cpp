/*
 * Supplies the behaviour that store SDKs inherit: Init takes over the publisher SDK's Java class,
 * and leaving the game goes through the payment layer.
 */
#include "services/channels/LSDKInstance.h"

#include "services/channels/StoreSDKs.h"
#include "services/log/LLog.h"
#include "services/pay/LPayment.h"
#include "services/pay/LPaymentSDK.h"
#include "services/sdk/LTarvel.h"

// A store that does not override Init, such as PPSSDK, works on this class.
void LSDKInstance::Init() {
    mJavaClass = LTarvel::Instance()->GetSDKJavaClass();
}

void LSDKInstance::ExitGame() {
    LPayment::Instance()->paySDK->exitGame();
}

bool LSDKInstance::IsLandscape() {
    return LTarvel::isLandscape();
}

void LSDKInstance::Debug(const std::string& line) const {
    LLog::d(line);
}

void LSDKInstance::OpenRolePage() const {
    LTarvel::Instance()->OpenWebPage("", "role");
}

void LMISDKInstance::Init() {
    mJavaClass = JavaClass(JavaNames::kMi);
    LLog::d("Init MI SDK call method Start");
    // A JavaError passes through here to the caller, and the End line is then not logged.
    mJavaClass.Call("initMiSDK", Java::Activity());
    LLog::d("Init MI SDK call method End");
}

std::unique_ptr<LSDKInstance> LSDKFactory::CreateSDKInstance(LSDKType type) {
    return CreateStoreSDK<LSDKInstance>(type);
}
