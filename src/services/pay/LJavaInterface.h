#pragma once

#include <string>

#include "services/pay/PayListeners.h"

/// Receives the payment SDK's answers. The Java side addresses its object by name.
class LJavaInterface : public Component {
public:
    static inline Ref<LJavaInterface> self;

    PayListeners<int /*resultCode*/> onPayResultHandle;

    /// The text is an LPaymentResultCode; anything else counts as no result.
    void handleResult(const std::string& text);
    void testSuccess(int /*chargeId*/) { handleResult("1"); }

protected:
    void OnCreate() override;
};
