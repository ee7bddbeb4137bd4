#pragma once

#include "services/pay/LPaymentSDK.h"
#include "services/pay/LTestPayConfirm.h"

/// The SDK copy's door to the publisher's payment Java class. Its editor answers are the linker's switches, and the
/// special-user rules apply without the SDK layer's switch.
class UPaymentSDK : public LPaymentSDK {
public:
    void initPaymentSDK();
    bool IsMusicOpen() const { return IsOpenMusic(); }

private:
    PaymentTestSwitches TestSwitches() const override;
    bool ServerSwitch(const std::string& key, bool defaultVal) const override;
    bool KeepsSpecialFunc() const override { return true; }
    void TellTrigger(bool, int) const override {}
    Ref<LJavaInterface> Receiver() const override;
};

using UTestPayConfirm = LTestPayConfirm;
