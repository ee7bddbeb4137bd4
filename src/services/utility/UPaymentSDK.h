#pragma once

#include "services/pay/LPaymentSDK.h"
#include "services/pay/LTestPayConfirm.h"

/// The SDK copy's door to the publisher's payment Java class. It keeps no test switches: its editor answers are the
/// linker's, and the special-user rules apply without the SDK layer's switch.
class UPaymentSDK : public PaymentSDK {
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
