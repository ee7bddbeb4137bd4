#include "services/pay/LJavaInterface.h"

#include "engine/core/Strings.h"
#include "engine/reflect/Register.h"
#include "services/log/LLog.h"
#include "services/pay/PayResult.h"

REGISTER(LJavaInterface, Component, STATE(self), CALLS(handleResult));

void LJavaInterface::OnCreate() {
    self = this;
    Owner().KeepAcrossScenes();
}

void LJavaInterface::handleResult(const std::string& text) {
    const int code = ParseInt(text).value_or(LPaymentResultCode::PAYMENT_NORESULT);
    LLog::d(fmt::format("handleResult|||||||||||||||| : {:.64}__{}__{}", text, code, onPayResultHandle.Count()));
    onPayResultHandle.Tell(code);
}
